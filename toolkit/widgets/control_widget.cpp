#include "toolkit/widgets/control_widget.hpp"

#include <QMouseEvent>
#include <QStyleOption>

#include "toolkit/focus/keys.hpp"
#include "toolkit/widgets/spoken.hpp"

namespace kit {

ControlWidget::ControlWidget(const WidgetContext& context, Fires fires, QWidget* parent)
    : QAbstractButton(parent), context_(context), fires_(fires) {
    // Lit by the pointer: Qt repaints it as the pointer enters and leaves.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    set_focusable(*this, Focusable::AsControl);
    if (fires_ == Fires::OnRelease) {
        connect(this, &QAbstractButton::clicked, this, &ControlWidget::activate);
    }
}

void ControlWidget::set_control(const std::string& name, const Event& event) {
    event_ = event;
    setText(QString::fromStdString(name));
}

bool ControlWidget::hovered() const {
    QStyleOption option;
    option.initFrom(this);
    return option.state.testFlags(QStyle::State_MouseOver | QStyle::State_Enabled);
}

void ControlWidget::announce(QAccessible::Event change) {
    QAccessibleEvent event(this, change);
    QAccessible::updateAccessibility(&event);
}

void ControlWidget::activate() {
    context_.send(event_);
}

void ControlWidget::mousePressEvent(QMouseEvent* event) {
    if (fires_ == Fires::OnRelease) {
        QAbstractButton::mousePressEvent(event);
    } else if (is_primary(*event)) {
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
// Right; these keys act at the press and leave Left and Right to the scroll
// area. Up and Down among the options of a list are QAbstractButton's own
// moves in its group (column_widget.hpp); at either end of the list it leaves
// the key, and the scroll area beneath scrolls a line, as on a button.
void ControlWidget::keyPressEvent(QKeyEvent* event) {
    if (is_activation(*event)) {
        if (!is_held_repeat(*event)) {
            activate();
        }
    } else if (group() && is_vertical_arrow(*event)) {
        QAbstractButton::keyPressEvent(event);
    } else {
        event->ignore();
    }
}

void ControlWidget::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

QString ControlAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        return spoken(shown().text());
    }
    return QAccessibleWidget::text(kind);
}

QStringList ControlAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ControlAccessible::doAction(const QString& name) {
    if (name != pressAction()) {
        QAccessibleWidget::doAction(name);
    } else if (is_reachable(shown())) {
        shown().setFocus(Qt::OtherFocusReason);
        shown().activate();
    }
}

QStringList ControlAccessible::keyBindingsForAction(const QString& name) const {
    return name == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
}

}  // namespace kit
