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

}  // namespace yarvo
