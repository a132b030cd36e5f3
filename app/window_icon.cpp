/*
 * Turns the icon file's bytes into a 200 × 200 RGBA pixel buffer, or into an IconError with a
 * message for standard error. load_window_icon opens the file and passes it to decode_window_icon,
 * which hands decode_bounded a check on the declared size, then converts the picture to RGBA8888
 * and copies it row by row. The pixel count is checked twice: once on the header, before decoding,
 * and once on the bytes copied.
 */
#include "app/window_icon.hpp"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstring>
#include <optional>
#include <variant>

#include "toolkit/pictures/picture_file.hpp"

namespace yarvo {

using namespace kit;

namespace {

constexpr long long icon_pixels = icon_side * icon_side;

IconError size_error(long long pixels) {
    return {"the window icon must be 200 x 200 (40000 pixels), found " + std::to_string(pixels) +
            " pixels"};
}

}  // namespace

std::variant<IconPixels, IconError> load_window_icon() {
    const QString path = QStringLiteral("./image/200x200.png");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return IconError{"error is " + file.errorString().toStdString()};
    }
    // The decoder follows the name alone, so any other format is refused.
    return decode_window_icon(file, QFileInfo(path).suffix().toLower().toLatin1());
}

std::variant<IconPixels, IconError> decode_window_icon(QIODevice& device,
                                                       const QByteArray& format) {
    // A header declaring another size can never become the icon; refusing it
    // keeps a huge declared image from being decoded at all.
    const auto size_for = [](std::optional<QSize> declared) -> std::variant<QSize, QString> {
        // 1LL makes the product long long, so a huge declared width × height cannot overflow int;
        // a missing declaration passes here.
        if (declared && 1LL * declared->width() * declared->height() != icon_pixels) {
            return QString::fromStdString(
                size_error(1LL * declared->width() * declared->height()).message);
        }
        return QSize();
    };
    const auto decoded = decode_bounded(device, format, size_for);
    if (!decoded.refusal.isEmpty()) {
        return IconError{decoded.refusal.toStdString()};
    }
    if (decoded.picture.isNull()) {
        return IconError{"error is " + decoded.error.toStdString()};
    }
    const QImage image = decoded.picture.convertToFormat(QImage::Format_RGBA8888);

    IconPixels icon;
    icon.width = icon_side;
    icon.height = icon_side;
    // Four bytes per RGBA pixel, for example 200 × 4 = 800 bytes per row and 160000 in all.
    const auto row_bytes = static_cast<std::size_t>(image.width()) * 4;
    icon.rgba.resize(row_bytes * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(icon.rgba.data() + row_bytes * static_cast<std::size_t>(y),
                    image.constScanLine(y), row_bytes);
    }
    // A picture that declared no size reaches this point unchecked, so the copied bytes are
    // counted again here.
    if (icon.rgba.size() % 4 != 0 || static_cast<long long>(icon.rgba.size() / 4) != icon_pixels) {
        return size_error(static_cast<long long>(icon.rgba.size() / 4));
    }
    return icon;
}

}  // namespace yarvo
