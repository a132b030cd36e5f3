// Pictures from files, decoded at the width they are shown, each file once
// for as long as it stays the same; and the bounded decode that the window
// icon shares.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace kit {

// What a bounded decode gives: the picture, or why there is none.
struct BoundedDecode {
    QImage picture;
    QString refusal;  // the size rule's, when it refused the declared size
    QString error;    // the reader's, when it could not decode
};

// Runs decode, one call into Qt's image decoders. Their warnings go to Qt's
// message handler (category qt.gui.imageio), but the PNG library writes its
// errors straight to the standard error stream: a program that keeps that
// stream for its own messages sets a guard that silences it for the call.
using DecodeGuard = std::function<void(const std::function<void()>& decode)>;
// Process-wide, as Qt's message handler is; none by default.
void set_decode_guard(DecodeGuard guard);

// Reads the header's declared size first; size_for answers with the size to
// decode at (an invalid size: its own), or with a refusal, so that a huge
// declared picture is never decoded at all. The decoder follows format alone,
// within the decode guard.
using SizeRule = std::function<std::variant<QSize, QString>(std::optional<QSize> declared)>;
BoundedDecode decode_bounded(QIODevice& device, const QByteArray& format, const SizeRule& size_for);

// A header declaring more pixels than this is refused before any decoding:
// the picture is shown 100 wide, and a bigger one would only hold up the window.
inline constexpr long long picture_pixel_limit = 2048LL * 2048;

// The bytes decoded as format, scaled to width and the picture's own aspect
// ratio. Null when refused or broken; refused when the declared or the scaled
// size holds more than picture_pixel_limit pixels.
QImage decode_picture(QIODevice& device, const QByteArray& format, int width);

// A file, in the format its extension names, width logical pixels wide on a
// screen of pixel ratio, as Qt's pixmap cache holds it. Decoded again only
// when its size or modification time changed: a rebuild costs a look at the
// file, not a decode. For the GUI thread only.
QPixmap picture_from_file(const std::string& path, double width, double ratio);

}  // namespace kit
