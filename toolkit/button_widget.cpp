/*
 * Shows one Button value as a clickable, focusable widget. apply() stores the value, refreshes the
 * wrapped label, and asks for new geometry or an accessibility notice only when the label or
 * padding changed. Paint and size read that stored value, so apply() has to run before the first
 * layout or paint. The hovered_ and pressed_ flags, set by the pointer handlers, choose the
 * colours. A left release over the widget after a left press, or a fresh activation key, raises
 * the button's event through the context.
 */
#include "toolkit/button_widget.hpp"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "toolkit/keys.hpp"
#include "toolkit/qt_colour.hpp"
#include "toolkit/scroll_widget.hpp"

namespace yarvo {

ButtonWidget::ButtonWidget(const WidgetContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    // A fixed policy keeps layouts at sizeHint(), so a longer label makes the button wider rather
    // than squeezing the label.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ButtonWidget::apply(const Button& button) {
    // The comparison covers the whole label Text, size included, so a change of look alone only
    // repaints.
    const bool resized = button.label != button_.label || button.padding != button_.padding;
    const bool renamed = button.label != button_.label;
    button_ = button;
    // The label is set before updateGeometry(), so the layout's next sizeHint() call measures the
    // new text.
    label_.set(button.label.content, button.label.size);
    if (resized) {
        updateGeometry();
    }
    if (renamed) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

QSize ButtonWidget::sizeHint() const {
    const auto& p = button_.padding;
    const int width = label_.natural_width();
    // For a natural width of 80.2 and side padding of 12 and 12, the width is ceil(104.2) = 105;
    // the height is measured at the natural width, so the label stays on one line.
    return {int(std::ceil(width + p.left + p.right)),
            int(std::ceil(label_.height_for(width) + p.top + p.bottom))};
}

ButtonState ButtonWidget::state() const {
    // A press outranks hover, so a pressed button under the pointer shows its pressed colours.
    if (pressed_) {
        return ButtonState::Pressed;
    }
    return hovered_ ? ButtonState::Hovered : ButtonState::Normal;
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    const auto colours = button_colours(context_.theme, button_.look, state());
    QPainter painter(this);
    fill_rounded(painter, rect(), colours.fill);
    painter.setPen(to_qcolor(colours.label));
    const auto& p = button_.padding;
    // The sum of the side paddings is truncated to an int, so 12.5 and 12.5 take 25 pixels off the
    // width.
    const int label_width = width() - int(p.left + p.right);
    const double label_height = label_.height_for(label_width);
    // The label is centred in the whole width with the side padding ignored: a width of 105 and a
    // natural width of 80.2 put x at 12.4.
    const QPointF origin((width() - label_.natural_width()) / 2.0, (height() - label_height) / 2.0);
    label_.draw(painter, origin, label_width);
}

void ButtonWidget::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void ButtonWidget::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

void ButtonWidget::mousePressEvent(QMouseEvent* event) {
    // Ignored presses travel on to the parent widget.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
    update();
}

void ButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no left press on this button before it changes nothing.
    if (event->button() != Qt::LeftButton || !pressed_) {
        event->ignore();
        return;
    }
    // The press is cleared before the position check, so dragging off the button still unlights
    // it.
    pressed_ = false;
    update();
    // Releasing outside the rectangle cancels the click.
    if (rect().contains(event->position().toPoint())) {
        activate();
    }
}

void ButtonWidget::activate() {
    context_.raise(button_.event);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    if (!is_activation(*event)) {
        event->ignore();
        return;
    }
    // Repeats are swallowed rather than ignored, so holding Space or Enter activates once and the
    // repeats do not reach the parent.
    if (!event->isAutoRepeat()) {
        activate();
    }
}

void ButtonWidget::focusInEvent(QFocusEvent* event) {
    // Only keyboard focus scrolls the button into view, so a mouse click never makes the view
    // jump.
    if (by_keyboard(event->reason())) {
        reveal(*this);
    }
}

// Beneath the about panel the button is disabled and the pointer's leaving is
// never told; it comes back unlit.
void ButtonWidget::changeEvent(QEvent* event) {
    // Only the change to disabled clears the flags; enabling leaves them as they are.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        hovered_ = false;
        pressed_ = false;
    }
    QWidget::changeEvent(event);
}

}  // namespace yarvo
