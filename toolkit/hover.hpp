// A widget lit while the pointer is over it, and unlit when disabled, since a
// disabled widget is never told of the pointer's leaving.
#pragma once

#include <QEvent>

namespace yarvo {

template <class Base>
class Hover : public Base {
public:
    using Base::Base;

protected:
    bool hovered() const { return hovered_; }

    void enterEvent(QEnterEvent*) override {
        hovered_ = true;
        this->update();
    }
    void leaveEvent(QEvent*) override {
        hovered_ = false;
        this->update();
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::EnabledChange && !this->isEnabled()) {
            hovered_ = false;
        }
        Base::changeEvent(event);
    }

private:
    bool hovered_ = false;
};

}  // namespace yarvo
