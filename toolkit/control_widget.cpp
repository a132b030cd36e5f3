#include "toolkit/control_widget.hpp"

#include <QMouseEvent>

#include "toolkit/keys.hpp"
#include "toolkit/scroll_widget.hpp"

namespace yarvo {

ControlWidget::ControlWidget(const WidgetContext& context, Fires fires, QWidget* parent)
    : Hover(parent), context_(context), fires_(fires) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    if (fires_ == Fires::OnRelease) {
        connect(this, &QAbstractButton::clicked, this, &ControlWidget::activate);
    }
}

void ControlWidget::set_control(const std::string& name, const TestEvent& event) {
    event_ = event;
    if (name != name_) {
        name_ = name;
        announce(QAccessible::NameChanged);
    }
}

void ControlWidget::announce(QAccessible::Event change) {
    QAccessibleEvent event(this, change);
    QAccessible::updateAccessibility(&event);
}

void ControlWidget::activate() {
    context_.raise(event_);
}

void ControlWidget::focus_by_key() {
    setFocus(Qt::OtherFocusReason);
    reveal(*this);
}

void ControlWidget::mousePressEvent(QMouseEvent* event) {
    if (fires_ == Fires::OnRelease) {
        QAbstractButton::mousePressEvent(event);
    } else if (event->button() == Qt::LeftButton) {
        activate();
    } else {
        event->ignore();
    }
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (fires_ == Fires::OnRelease) {
        QAbstractButton::mouseReleaseEvent(event);
    } else {
        event->ignore();
    }
}

// Qt's own keys would click at the release and move the focus on Left and
// Right; these keys act at the press and leave the arrows to the container.
void ControlWidget::keyPressEvent(QKeyEvent* event) {
    if (!is_activation(*event)) {
        event->ignore();
        return;
    }
    // A held key would answer questions the user has not read.
    if (!event->isAutoRepeat()) {
        activate();
    }
}

void ControlWidget::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

void ControlWidget::focusInEvent(QFocusEvent* event) {
    if (by_keyboard(event->reason())) {
        reveal(*this);
    }
}

}  // namespace yarvo
