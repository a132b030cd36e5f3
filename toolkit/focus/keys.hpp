// What a control is, and the keys and the button that work one, as on any
// desktop. Each rule is written here once; the widgets call it.
#pragma once

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWidget>

namespace kit {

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

// A control the user can reach now: enabled, so not beneath a modal layer,
// and shown in its window. A widget placed on this rebuild counts as shown:
// Qt shows it with its parent once control is back in the event loop, unless
// it was hidden on purpose (the test of QLayout's deferred show).
inline bool is_reachable(const QWidget& widget) {
    if (!is_control(widget) || !widget.isEnabled()) {
        return false;
    }
    for (const QWidget* w = &widget; !w->isWindow(); w = w->parentWidget()) {
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            return false;
        }
    }
    return true;
}

// No modifier but the keypad's: Ctrl+Space or Shift+Down is another key.
inline bool is_unmodified(const QKeyEvent& event) {
    return !(event.modifiers() & ~Qt::KeypadModifier);
}

// Space or Enter: what a click or a press does.
inline bool is_activation(const QKeyEvent& event) {
    if (!is_unmodified(event)) {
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
    return is_unmodified(event) && (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down);
}

// Escape, as Qt's dialogs take it: what clears a selection, or else closes a
// layer.
inline bool is_escape(const QKeyEvent& event) {
    return event.matches(QKeySequence::Cancel);
}

// A key held down acts once: its repeats would act on screens the user has
// not read, or close a layer that just opened.
inline bool is_held_repeat(const QKeyEvent& event) {
    return event.isAutoRepeat();
}

// The primary button: the window system swaps a left-handed mouse's before
// Qt sees them. A press, release or double click of it; a move while it is
// held.
inline constexpr Qt::MouseButton primary_button = Qt::LeftButton;

inline bool is_primary(const QMouseEvent& event) {
    return event.button() == primary_button;
}
inline bool is_primary_held(const QMouseEvent& event) {
    return event.buttons() & primary_button;
}

}  // namespace kit
