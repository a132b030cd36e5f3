#include "toolkit/pictures/picture_file.hpp"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "base/utf8_path.hpp"
#include "platform/quiet_standard_error.hpp"

namespace yarvo {

BoundedDecode decode_bounded(QIODevice& device, const QByteArray& format,
                             const SizeRule& size_for) {
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QuietStandardError quiet;
    const QSize declared = reader.size();
    const auto size = size_for(declared.isValid() ? std::optional(declared) : std::nullopt);
    if (const auto* refusal = std::get_if<QString>(&size)) {
        return {{}, *refusal, {}};
    }
    const QSize target = std::get<QSize>(size);
    if (target.isValid() && target != declared) {
        // The PNG decoder scales row by row as it reads, so the full-size
        // image is never held.
        reader.setScaledSize(target);
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        return {{}, {}, reader.errorString()};
    }
    return {std::move(picture), {}, {}};
}

QImage decode_picture(QIODevice& device, const QByteArray& format, int width) {
    const auto size_for = [width](std::optional<QSize> declared) -> std::variant<QSize, QString> {
        if (width <= 0 || !declared || declared->isEmpty() ||
            1LL * declared->width() * declared->height() > picture_pixel_limit) {
            return QStringLiteral("refused");
        }
        // The scaled picture is bounded as the declared one is: a tall strip
        // of a few pixels would otherwise scale to hundreds of megabytes.
        const auto height =
            std::max(std::llround(double(width) * declared->height() / declared->width()), 1LL);
        if (width * height > picture_pixel_limit) {
            return QStringLiteral("refused");
        }
        return QSize(width, int(height));
    };
    return decode_bounded(device, format, size_for).picture;
}

QPixmap picture_from_file(const std::string& path, double width, double ratio) {
    const auto file_path = path_of_utf8(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(file_path, error);
    if (error) {
        return {};
    }
    const auto modified = std::filesystem::last_write_time(file_path, error);
    if (error) {
        return {};
    }
    const int pixels = int(std::lround(width * ratio));
    const QString name = QString::fromUtf8(path.data(), qsizetype(path.size()));
    const QString key = QStringLiteral("yarvo picture %1 %2 %3 %4")
                            .arg(name)
                            .arg(qulonglong(size))
                            .arg(qlonglong(modified.time_since_epoch().count()))
                            .arg(pixels);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) {
        return picture;
    }
    QFile file(name);
    if (file.open(QIODevice::ReadOnly)) {
        picture = QPixmap::fromImage(
            decode_picture(file, QFileInfo(name).suffix().toLower().toLatin1(), pixels));
        picture.setDevicePixelRatio(ratio);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

}  // namespace yarvo
