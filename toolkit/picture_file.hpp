// Pictures from files, decoded at the width they are shown, each file once
// for as long as it stays the same.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <string>

namespace yarvo {

// A header declaring more pixels than this is refused before any decoding:
// the picture is shown 100 wide, and a bigger one would only hold up the window.
inline constexpr long long picture_pixel_limit = 2048LL * 2048;

// The bytes decoded as format, scaled to width and the picture's own aspect
// ratio. Null when refused or broken; the decoder's complaints are silenced.
QImage decode_picture(QIODevice& device, const QByteArray& format, int width);

// The same for a file, in the format its extension names. Decoded again only
// when its size or modification time changed: a rebuild costs a look at the
// file, not a decode. For the GUI thread only.
QImage picture_from_file(const std::string& path, int width);

}  // namespace yarvo
