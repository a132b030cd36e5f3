// Shows a widget's context menu where the user looks for it. One opened by
// the keyboard has no pointer to open at: it opens at the place Qt gives
// (the focused widget's middle) when that shows, else in the middle of what
// shows of owner, and its first entry that works is current, so that a
// screen reader speaks it at once.
#pragma once

#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

namespace kit {

// menu is kept by owner, not made anew for each opening: Qt's accessibility
// keeps an entry's interface by its action, with the menu it first showed in,
// and a screen reader hears nothing of an action shown again in a new menu.
void pop_up(QMenu& menu, const QContextMenuEvent& event, const QWidget& owner);

}  // namespace kit
