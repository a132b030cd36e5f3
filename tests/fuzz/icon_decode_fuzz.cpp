// Bytes in, an icon or a refusal out: the window icon's decoding and the about
// picture's, fed the same bytes. A crash, a hang or an oversized allocation
// is the fuzzer's to catch; a wrong-sized result is caught here.
#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "app/window_icon.hpp"
#include "platform/quiet_standard_error.hpp"
#include "toolkit/pictures/picture_file.hpp"

namespace yarvo {
using namespace kit;
}  // namespace yarvo

namespace {

std::uint32_t read_big_endian(const char* at) {
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
}

void write_big_endian(char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = char(value >> (24 - 8 * i) & 0xFFu);
}

// Mutations seldom keep a chunk's checksum right, and the decoder refuses a
// chunk whose checksum is wrong: putting the checksums right lets mutated
// chunk contents reach the decoder.
void mend_checksums(QByteArray& png) {
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = read_big_endian(png.constData() + at);
        if (length > std::uint32_t(png.size() - at - 12)) {
            return;
        }
        const auto* kind_and_data = reinterpret_cast<const Bytef*>(png.constData() + at + 4);
        const auto crc = std::uint32_t(crc32(0, kind_and_data, length + 4));
        write_big_endian(png.data() + at + 8 + qsizetype(length), crc);
        at += 12 + qsizetype(length);
    }
}

// Only this file is instrumented, not the decoder: telling the header's kinds
// apart here keeps an input of each kind in the corpus.
int header_kind(const QByteArray& png) {
    if (png.size() < 29 || !png.startsWith("\x89PNG\r\n\x1a\n")) {
        return 0;
    }
    const int bit_depth = png[24];
    const int colour_type = png[25];
    const int interlaced = png[28] != 0;
    switch (colour_type * 100 + bit_depth * 2 + interlaced) {
        case 2:  // grey, 1 bit
        case 3:
        case 4:
        case 5:
        case 8:
        case 9:
        case 16:  // grey, 8 bits
        case 17:
        case 32:  // grey, 16 bits
        case 33:
        case 216:  // RGB
        case 217:
        case 232:
        case 233:
        case 302:  // palette
        case 303:
        case 304:
        case 305:
        case 308:
        case 309:
        case 316:
        case 317:
        case 416:  // grey and alpha
        case 417:
        case 432:
        case 433:
        case 616:  // RGBA
        case 617:
        case 632:
        case 633:
            return colour_type * 100 + bit_depth * 2 + interlaced;
        default:
            return -1;
    }
}

}  // namespace

// The decoders' complaints about every broken input would bury the fuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    yarvo::set_decode_guard(yarvo::run_quietly);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    mend_checksums(bytes);
    volatile int kind = header_kind(bytes);
    (void)kind;

    QBuffer icon_bytes(&bytes);
    icon_bytes.open(QIODevice::ReadOnly);
    const auto icon = yarvo::decode_window_icon(icon_bytes, "png");
    if (const auto* pixels = std::get_if<yarvo::IconPixels>(&icon)) {
        if (pixels->width != yarvo::icon_side || pixels->height != yarvo::icon_side ||
            pixels->rgba.size() != std::size_t(4 * yarvo::icon_side * yarvo::icon_side)) {
            std::abort();
        }
    }

    QBuffer picture_bytes(&bytes);
    picture_bytes.open(QIODevice::ReadOnly);
    const QImage picture = yarvo::decode_picture(picture_bytes, "png", 100);
    if (!picture.isNull() &&
        (picture.width() != 100 || 100LL * picture.height() > yarvo::picture_pixel_limit)) {
        std::abort();
    }
    return 0;
}
