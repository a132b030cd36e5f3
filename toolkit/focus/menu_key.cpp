#include "toolkit/focus/menu_key.hpp"

#include <QApplication>
#include <QContextMenuEvent>
#include <QShortcut>

namespace kit {

void open_menus_with_shift_f10(QWidget& window) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&window] {
        QWidget* focused = QApplication::focusWidget();
        QWidget* target = focused && focused->window() == &window ? focused : &window;
        // Where Qt puts a menu the Menu key opens: the middle of the focused widget.
        const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at),
                                QApplication::keyboardModifiers());
        QApplication::sendEvent(target, &event);
    });
}

}  // namespace kit
