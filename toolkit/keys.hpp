// The keys that work a focused control, as on any desktop.
#pragma once

#include <QKeyEvent>

namespace yarvo {

// Space or Enter: what a click or a press does.
inline bool is_activation(const QKeyEvent& event) {
    if (event.modifiers() & ~(Qt::KeypadModifier)) {
        return false;
    }
    switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            return true;
        default:
            return false;
    }
}

// Focus moved by Tab or Shift+Tab, rather than placed by the program; an arrow
// key's move reveals its control itself (ControlWidget::focus_by_key).
inline bool by_keyboard(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

}  // namespace yarvo
