// The focus as the keyboard sees it. Once a key is pressed, and until the
// next mouse press, the focus counts as the keyboard's: the focused control
// wears the ring and comes into view, whatever moved the focus there (Tab,
// Shift+Tab, an arrow, a new screen). Not a control's changing size: the ring
// lies just outside it.
//
// The ring is Qt's QFocusFrame, drawn by a proxy style that puts it above the
// control, in the viewport of the scroll area that holds it.
#pragma once

#include <QFocusFrame>
#include <QObject>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include "toolkit/style/style.hpp"

namespace yarvo {

class KeyboardFocus : public QObject {
public:
    KeyboardFocus(Theme theme, QWidget& window);
    ~KeyboardFocus() override;

    // Gives the focus back to where it was before a layer opened, in view as
    // it was: the view beneath has not moved since.
    void give_back(QWidget& control);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QWidget& window_;
    QStyle* style_;  // the ring's
    QPointer<QWidget> target_;
    // Made again when the scroll area it lay in is gone with its screen.
    QPointer<QFocusFrame> ring_;
    bool keyboard_ = false;
    bool giving_back_ = false;
};

// The one rule for bringing a control into view: the scroll area around it,
// if any, scrolls until it shows with metrics.reveal_margin above and below.
void reveal(QWidget& control);

}  // namespace yarvo
