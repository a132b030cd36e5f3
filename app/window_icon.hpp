// The window icon, read from ./image/200x200.png before any window exists.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <string>
#include <variant>

#include "toolkit/application.hpp"

namespace yarvo {

using namespace kit;

inline constexpr int icon_side = 200;

struct IconError {
    std::string message;  // for the standard error stream
};

// The file decoded as PNG whatever its contents, as 8-bit RGBA, accepted when
// it holds exactly 200 × 200 pixels.
std::variant<IconPixels, IconError> load_window_icon();

// The decoding behind it, for bytes already open, in the format named.
std::variant<IconPixels, IconError> decode_window_icon(QIODevice& device, const QByteArray& format);

}  // namespace yarvo
