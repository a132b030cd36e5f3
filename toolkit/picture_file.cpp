/*
 * Decodes picture files at the width they are shown, checking the header's declared size before
 * any decoding, and keeps each result in a static map keyed by path. A later call for the same
 * path and width decodes again only when the file's size or modification time has changed. A file
 * whose size or time cannot be read loses its entry and gives a null image.
 */
#include "toolkit/picture_file.hpp"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/quiet_standard_error.hpp"
#include "ui/utf8_path.hpp"

namespace yarvo {
namespace {

struct FileState {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    int width = 0;

    friend bool operator==(const FileState&, const FileState&) = default;
};

struct Decoded {
    FileState state;
    QImage picture;
};

}  // namespace

QImage decode_picture(QIODevice& device, const QByteArray& format, int width) {
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QuietStandardError quiet;
    const QSize declared = reader.size();
    if (width <= 0 || !declared.isValid() || declared.isEmpty() ||
        1LL * declared.width() * declared.height() > picture_pixel_limit) {
        return {};
    }
    // A 400 by 300 picture at width 100 gets height 75; a very wide one whose height rounds to 0
    // is raised to 1.
    const auto height = std::lround(double(width) * declared.height() / declared.width());
    // The PNG decoder scales row by row as it reads, so the full-size image
    // is never held.
    reader.setScaledSize(QSize(width, std::max(int(height), 1)));
    return reader.read();
}

QImage picture_from_file(const std::string& path, int width) {
    static std::map<std::string, Decoded> decoded;
    const auto file_path = path_of_utf8(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(file_path, error);
    if (error) {
        decoded.erase(path);
        return {};
    }
    const auto modified = std::filesystem::last_write_time(file_path, error);
    if (error) {
        decoded.erase(path);
        return {};
    }
    const FileState state{size, modified, width};
    auto found = decoded.find(path);
    // The width is part of the state, so the same file asked at another width is decoded again and
    // replaces the earlier entry.
    if (found != decoded.end() && found->second.state == state) {
        return found->second.picture;
    }
    const QString name = QString::fromUtf8(path.data(), qsizetype(path.size()));
    QFile file(name);
    QImage picture;
    if (file.open(QIODevice::ReadOnly)) {
        picture = decode_picture(file, QFileInfo(name).suffix().toLower().toLatin1(), width);
    }
    // A null result is stored too, so a broken file is not read again until it changes.
    decoded.insert_or_assign(path, Decoded{state, picture});
    return picture;
}

}  // namespace yarvo
