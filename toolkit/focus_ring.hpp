// The ring around the focused control. It shows once the keyboard is used and
// goes again at a mouse press, as on any desktop; it lies just outside the
// control, so no control changes its size.
// Not a QFocusFrame: that is a child of the control's own parent, which clips
// it, and the row that holds a button is only as tall as the button.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "ui/style.hpp"

namespace yarvo {

class FocusRing : public QObject {
public:
    FocusRing(Theme theme, QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    Theme theme_;
    QWidget& window_;
    QPointer<QWidget> target_;
    QPointer<QWidget> ring_;
    bool keyboard_ = false;
};

}  // namespace yarvo
