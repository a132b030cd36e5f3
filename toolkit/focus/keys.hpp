// What a control is, and the keys that work a focused one, as on any desktop.
#pragma once

#include <QKeyEvent>
#include <QWidget>

namespace yarvo {

// How a widget takes the focus. A control is what Tab stops at, Space and
// Enter work, and what wears the focus ring; a selectable text takes it at a
// click, for its copy keys; the rest never, scroll areas included.
enum class Focusable { Never, ByClick, AsControl };

inline void set_focusable(QWidget& widget, Focusable how) {
    switch (how) {
        case Focusable::Never:
            widget.setFocusPolicy(Qt::NoFocus);
            break;
        case Focusable::ByClick:
            widget.setFocusPolicy(Qt::ClickFocus);
            break;
        case Focusable::AsControl:
            widget.setFocusPolicy(Qt::StrongFocus);
            break;
    }
}

inline bool is_control(const QWidget& widget) {
    return widget.focusPolicy() == Qt::StrongFocus;
}

// A control the user can reach now: shown, and not beneath a modal layer.
inline bool is_reachable(const QWidget& widget) {
    return is_control(widget) && widget.isVisible() && widget.isEnabled();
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

// Up or Down, which move between the options of one list.
inline bool is_vertical_arrow(const QKeyEvent& event) {
    return !(event.modifiers() & ~(Qt::KeypadModifier)) &&
           (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down);
}

// A key held down acts once: its repeats would act on screens the user has
// not read, or close a layer that just opened.
inline bool is_held_repeat(const QKeyEvent& event) {
    return event.isAutoRepeat();
}

}  // namespace yarvo
