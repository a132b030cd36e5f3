#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/utf8_path.hpp"
#include "shown_window.hpp"
#include "toolkit/pictures/picture_file.hpp"
#include "toolkit/reconcile/renderer.hpp"
#include "toolkit/widgets/image_widget.hpp"
#include "ui/about_panel.hpp"

namespace yarvo {

using namespace kit;

namespace {

using testing::ShownWindow;

// [SECTION] Picture files

QByteArray saved_png(QSize size, bool noise = false) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(40, 90, 200));
    if (noise) {
        std::mt19937 generator(1);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) line[x] = QRgb(generator());
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The first half of a PNG whose noise keeps it from compressing to nothing.
QByteArray half_a_png() {
    const auto whole = saved_png({300, 300}, true);
    return whole.left(whole.size() / 2);
}

QByteArray saved_jpeg() {
    QImage image(QSize(300, 300), QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray big_endian(std::uint32_t value) {
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += char(value >> shift & 0xFFu);
    return bytes;
}

QByteArray chunk(const QByteArray& kind, const QByteArray& data) {
    return big_endian(std::uint32_t(data.size())) + kind + data + big_endian(crc32(kind + data));
}

// A well-formed header declaring 900 million pixels, with a few bytes of data.
QByteArray bomb_png() {
    const QByteArray header =
        big_endian(30000) + big_endian(30000) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", qCompress(QByteArray(64, '\0')).mid(4)) + chunk("IEND", {});
}

// The program started in a folder of its own, whose image/z.png holds bytes;
// the folder is `name` (UTF-8) inside a temporary one.
class PictureFolder {
public:
    // A folder of its own: the tests run in parallel processes.
    explicit PictureFolder(const QByteArray& bytes, std::string_view name = "yarvo")
        : start_(std::filesystem::current_path()),
          folder_(path_of_utf8(temporary_.path().toStdString()) / path_of_utf8(name)) {
        std::filesystem::create_directories(folder_ / "image");
        write(bytes);
        std::filesystem::current_path(folder_);
    }
    ~PictureFolder() { std::filesystem::current_path(start_); }

    void write(const QByteArray& bytes) {
        std::ofstream(folder_ / "image" / "z.png", std::ios::binary | std::ios::trunc)
            .write(bytes.constData(), bytes.size());
    }

private:
    QTemporaryDir temporary_;
    std::filesystem::path start_;
    std::filesystem::path folder_;
};

// Everything written to the standard error stream while it lives.
class CapturedStandardError {
public:
    CapturedStandardError() : file_(std::tmpfile()), saved_(dup(2)) {
        std::fflush(stderr);
        dup2(fileno(file_), 2);
    }
    ~CapturedStandardError() {
        restore();
        std::fclose(file_);
    }

    std::string text() {
        restore();
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) text += char(c);
        return text;
    }

private:
    void restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
    }

    std::FILE* file_;
    int saved_;
};

ImageWidget* picture_slot(ShownWindow& shown) {
    const auto pictures = shown.shown<ImageWidget>();
    return pictures.size() == 1 ? pictures.front() : nullptr;
}

// The one picture among a widget's descendants.
ImageWidget* only_picture(QWidget& parent) {
    const auto pictures = parent.findChildren<ImageWidget*>();
    return pictures.size() == 1 ? pictures.front() : nullptr;
}

// [SECTION] Tests

struct PictureCase {
    const char* name;
    QByteArray (*bytes)();
    QSize shown;
};

class AboutPicture : public ::testing::TestWithParam<PictureCase> {};

// Shown 100 wide at the file's aspect ratio, or an empty slot; never a word
// on the standard error stream.
TEST_P(AboutPicture, ShowsAtItsWidthOrLeavesTheSlotEmptySilently) {
    PictureFolder folder(GetParam().bytes());
    ShownWindow shown(Theme::Light);
    CapturedStandardError errors;
    shown.click("关于");
    ASSERT_TRUE(shown.state().about_open);
    auto* slot = picture_slot(shown);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->size(), GetParam().shown);
    EXPECT_NE(shown.button("确定"), nullptr);
    EXPECT_EQ(errors.text(), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, AboutPicture,
    ::testing::Values(
        PictureCase{"square", [] { return saved_png({300, 300}); }, {100, 100}},
        PictureCase{"wide", [] { return saved_png({400, 200}); }, {100, 50}},
        PictureCase{"small", [] { return saved_png({50, 80}); }, {100, 160}},
        PictureCase{"at_the_limit", [] { return saved_png({2048, 2048}); }, {100, 100}},
        PictureCase{"over_the_limit", [] { return saved_png({2049, 2048}); }, {0, 0}},
        PictureCase{"huge_declared", bomb_png, {0, 0}},
        // A few pixels that scale past the budget in one direction.
        PictureCase{"strip_1_by_2000", [] { return saved_png({1, 2000}); }, {0, 0}},
        PictureCase{"strip_1_by_10000", [] { return saved_png({1, 10000}); }, {0, 0}},
        PictureCase{"strip_1_by_25799", [] { return saved_png({1, 25799}); }, {0, 0}},
        PictureCase{"strip_25799_by_1", [] { return saved_png({25799, 1}); }, {100, 1}},
        PictureCase{"cut_in_half", half_a_png, {0, 0}},
        PictureCase{"jpeg_named_png", saved_jpeg, {0, 0}},
        PictureCase{"empty", [] { return QByteArray(); }, {0, 0}}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

struct DecodeCase {
    QSize file;
    int width;  // in device pixels: 200 is 100 at pixel ratio 2
    QSize decoded;
};

// What the slot is handed stays within the pixel budget at every ratio; the
// height follows the aspect ratio up to it.
TEST(AboutPictureDecode, StaysWithinThePixelBudgetAtEveryRatio) {
    // clang-format off
    const DecodeCase cases[] = {
        {{300, 300}, 200, {200, 200}},
        {{1, 400}, 100, {100, 40000}},  // 4 000 000 pixels: within
        {{1, 400}, 200, {0, 0}},
        {{1, 419}, 100, {100, 41900}},  // the last height within at 100 wide
        {{1, 420}, 100, {0, 0}},
        {{1, 2000}, 100, {0, 0}},
        {{1, 25799}, 200, {0, 0}},
        {{25799, 1}, 200, {200, 1}},
    };
    // clang-format on
    for (const auto& c : cases) {
        auto bytes = saved_png(c.file);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(decode_picture(buffer, "png", c.width).size(), c.decoded)
            << c.file.width() << " x " << c.file.height() << " at " << c.width;
    }
}

// A Chinese user name is common, and the installer puts the program under the
// user's profile.
TEST(AboutPictureFile, IsShownFromAFolderWithChineseCharacters) {
    PictureFolder folder(saved_png({300, 300}), "用户 张三/应用");
    ASSERT_NE(utf8_of(std::filesystem::current_path()).find("用户 张三"), std::string::npos);
    ShownWindow shown(Theme::Light);
    shown.click("关于");
    auto* slot = picture_slot(shown);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->size(), QSize(100, 100));
}

// Rebuilds and reopenings show the picture decoded the first time; a changed
// file is decoded anew at the next build.
TEST(AboutPictureFile, IsDecodedOncePerFileState) {
    PictureFolder folder(saved_png({300, 300}));
    ShownWindow shown(Theme::Light);
    shown.click("关于");
    ASSERT_NE(picture_slot(shown), nullptr);
    const auto first = picture_slot(shown)->picture().cacheKey();
    ASSERT_NE(first, 0);
    shown.click("确定");
    shown.click("关于");
    EXPECT_EQ(picture_slot(shown)->picture().cacheKey(), first) << "reopened";

    StackWidget host;
    Renderer renderer(host, WidgetContext{look_of(style_of(Theme::Light)), [](const Event&) {}});
    const Element box = about_box(about_picture_path());
    renderer.render(box);
    auto* slot = only_picture(host);
    ASSERT_NE(slot, nullptr);
    renderer.render(box);
    EXPECT_EQ(only_picture(host), slot);
    EXPECT_EQ(slot->picture().cacheKey(), first) << "rebuilt";

    folder.write(saved_png({200, 400}));
    renderer.render(box);
    EXPECT_NE(slot->picture().cacheKey(), first);
    EXPECT_EQ(slot->size(), QSize(100, 200));
}

}  // namespace
}  // namespace yarvo
