// The title bar drawn around the window, in the window's theme.
#pragma once

#include "ui/theme.hpp"

class QWidget;

namespace yarvo {

// On Windows 10 and 11 a dark theme asks the desktop window manager for a dark
// title bar, as their own programs have. Elsewhere the desktop draws the title
// bar by its own setting, and this does nothing.
void match_title_bar(QWidget& window, Theme theme);

}  // namespace yarvo
