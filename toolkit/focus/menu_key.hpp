// Shift+F10 opens the menu of what has the focus, as the Menu key does: the
// platforms send a keyboard context-menu event for the Menu key (X11, and
// Windows for both keys when a key goes unused), but X11 none for Shift+F10.
#pragma once

#include <QWidget>

namespace kit {

// For window and everything in it.
void open_menus_with_shift_f10(QWidget& window);

}  // namespace kit
