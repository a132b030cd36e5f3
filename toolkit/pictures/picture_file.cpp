/*
 * Decodes pictures within a size limit and caches the ones read from files in Qt's pixmap cache.
 * decode_bounded reads only the header's size, asks the caller's size rule for a target or a
 * refusal, then decodes, inside the process-wide guard when one is set. decode_picture supplies a
 * rule that bounds both the declared and the scaled size by picture_pixel_limit. picture_from_file
 * keys its cache on name, size, modification time and device pixels, so a changed file or screen
 * scale misses.
 */
#include "toolkit/pictures/picture_file.hpp"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// A function-local static, so the guard exists on first use.
DecodeGuard& decode_guard() {
    static DecodeGuard guard;
    return guard;
}

BoundedDecode decode_unguarded(QIODevice& device, const QByteArray& format,
                               const SizeRule& size_for) {
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QSize declared = reader.size();
    // An unreadable header reaches the rule as no size, and the rule decides.
    const auto size = size_for(declared.isValid() ? std::optional(declared) : std::nullopt);
    if (const auto* refusal = std::get_if<QString>(&size)) {
        return {{}, *refusal, {}};
    }
    const QSize target = std::get<QSize>(size);
    // An invalid target means decoding at the declared size, and a target equal to it needs no
    // scaling.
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

}  // namespace

void set_decode_guard(DecodeGuard guard) {
    decode_guard() = std::move(guard);
}

BoundedDecode decode_bounded(QIODevice& device, const QByteArray& format,
                             const SizeRule& size_for) {
    if (!decode_guard()) {
        return decode_unguarded(device, format, size_for);
    }
    BoundedDecode decoded;
    // decoded holds a result only if the guard runs the lambda; otherwise the empty BoundedDecode
    // is returned.
    decode_guard()([&] { decoded = decode_unguarded(device, format, size_for); });
    return decoded;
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
        // A declared 1 by 4000 passes the first check, but at width 100 its height is 400000,
        // forty million pixels, so it is refused.
        if (width * height > picture_pixel_limit) {
            return QStringLiteral("refused");
        }
        return QSize(width, int(height));
    };
    return decode_bounded(device, format, size_for).picture;
}

QPixmap picture_from_file(const std::string& path, double width, double ratio) {
    const QString name = QString::fromUtf8(path.data(), qsizetype(path.size()));
    const QFileInfo info(name);
    if (!info.isFile()) {
        return {};
    }
    // 100 logical pixels at ratio 1.5 are decoded 150 wide; setDevicePixelRatio then makes the
    // pixmap draw 100 wide.
    const int pixels = int(std::lround(width * ratio));
    const QString key = QStringLiteral("picture %1 %2 %3 %4")
                            .arg(name)
                            .arg(info.size())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(pixels);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) {
        return picture;
    }
    QFile file(name);
    if (file.open(QIODevice::ReadOnly)) {
        picture =
            QPixmap::fromImage(decode_picture(file, info.suffix().toLower().toLatin1(), pixels));
        picture.setDevicePixelRatio(ratio);
    }
    // Inserted whether or not the open and decode succeeded.
    QPixmapCache::insert(key, picture);
    return picture;
}

}  // namespace kit
