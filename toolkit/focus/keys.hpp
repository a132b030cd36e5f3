// What a control is, and the keys that work a focused one, as on any desktop.
#pragma once

#include <QKeyEvent>
#include <QWidget>

namespace yarvo {

// A control: what Tab stops at, and what wears the focus ring.
inline bool is_control(const QWidget& widget) {
    return widget.focusPolicy() & Qt::TabFocus;
}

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

}  // namespace yarvo
