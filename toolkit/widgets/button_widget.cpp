/*
 * Sizes a button to its label plus its padding and fixes that size, then paints a rounded fill and
 * a centred label in the colours its look takes in its state. A pressed button counts as pressed
 * whether or not it is hovered. Firing is left to ControlWidget, set to fire on release.
 */
#include "toolkit/widgets/button_widget.hpp"

#include <QPainter>
#include <cmath>

#include "toolkit/paint/qt_colour.hpp"

namespace kit {

ButtonWidget::ButtonWidget(const WidgetContext& context, QWidget* parent)
    : ControlWidget(context, Fires::OnRelease, parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ButtonWidget::apply(const Button& button) {
    // Only a new label or padding changes the size; colours, event and name need only a repaint.
    const bool resized = button.label != button_.label || button.padding != button_.padding;
    button_ = button;
    label_.set(button.label.content, button.label.size, context().look.metrics.line_height);
    if (resized) {
        updateGeometry();
    }
    set_control(button.label.content, button.event);
    update();
}

QSize ButtonWidget::sizeHint() const {
    const auto& p = button_.padding;
    const int width = label_.natural_width();
    return {int(std::ceil(width + p.left + p.right)),
            int(std::ceil(label_.height_for(width) + p.top + p.bottom))};
}

ButtonState ButtonWidget::state() const {
    if (isDown()) {
        return ButtonState::Pressed;
    }
    return hovered() ? ButtonState::Hovered : ButtonState::Normal;
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    const auto colours = button_colours(context().look.roles, button_.look, state());
    QPainter painter(this);
    fill_rounded(painter, rect(), colours.fill, context().look);
    painter.setPen(to_qcolor(colours.label));
    const auto& p = button_.padding;
    // The label wraps to the width inside the left and right padding.
    const int label_width = width() - int(p.left + p.right);
    const double label_height = label_.height_for(label_width);
    // A natural width of 60 in a button 100 wide starts the label at 20.
    const QPointF origin((width() - label_.natural_width()) / 2.0, (height() - label_height) / 2.0);
    label_.draw(painter, origin, label_width);
}

}  // namespace kit
