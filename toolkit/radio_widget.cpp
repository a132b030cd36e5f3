/*
 * RadioWidget draws a circle beside a wrapping label, with a dot in the circle when its option is
 * selected. It raises the option's event through the context on a left press, or on an activation
 * key that is not an auto-repeat. apply stores the option, sets the label text and tells
 * accessibility clients which of name, description or checked state changed. Its height follows
 * its width, so a narrow column gets a taller, wrapped label. Up and Down move the focus among
 * sibling RadioWidgets by vertical position, and focus gained from the keyboard passes the widget
 * to reveal.
 */
#include "toolkit/radio_widget.hpp"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "toolkit/keys.hpp"
#include "toolkit/qt_colour.hpp"
#include "toolkit/scroll_widget.hpp"

namespace yarvo {

RadioWidget::RadioWidget(const WidgetContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag the layout would not ask heightForWidth, and a wrapped label would be
    // clipped.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

int RadioWidget::label_offset() {
    // The label starts after the circle and the gap.
    return int(metrics.radio_circle + metrics.radio_gap);
}

void RadioWidget::apply(const RadioOption& option) {
    // All three flags compare against the old option, so they must be taken before option_ is
    // replaced.
    const bool relabelled = option.label != option_.label;
    const bool described = option.description != option_.description;
    const bool marked = option.selected != option_.selected;
    option_ = option;
    label_.set(option.label, metrics.default_text_size);
    if (relabelled) {
        // Only the label changes the size hints, so only then is the layout asked to measure
        // again.
        updateGeometry();
    }
    update();
    // A new question reuses the widget: a screen reader hears of it here.
    if (relabelled) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (described) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (marked) {
        QAccessible::State changed;
        // The state marks which flag changed, not its new value; clients read the value from the
        // widget.
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

QSize RadioWidget::sizeHint() const {
    const int width = label_offset() + label_.natural_width();
    // Example: circle 20 and gap 8 give an offset of 28; with a natural label width of 100, the
    // hint is 128 wide and as high as the label needs at that width.
    return {width, heightForWidth(width)};
}

QSize RadioWidget::minimumSizeHint() const {
    // Circle and gap wide, one line high, rounded up.
    return {label_offset(), int(std::ceil(label_.line_height()))};
}

int RadioWidget::heightForWidth(int width) const {
    // Never lower than the circle, so a short label still leaves room for it.
    return std::max(int(metrics.radio_circle), label_.height_for(width - label_offset()));
}

void RadioWidget::paintEvent(QPaintEvent*) {
    const auto colours = radio_colours(context_.theme, hovered_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The circle sits level with the middle of the first line.
    const double diameter = metrics.radio_circle;
    // Example: line height 24 and diameter 20 give top 2; a line shorter than the circle gives top
    // 0.
    const double top = std::max(0.0, (label_.line_height() - diameter) / 2);
    const double border = metrics.radio_border;
    // Inset by half the pen width, so the stroke stays inside the diameter square.
    const QRectF circle(border / 2, top + border / 2, diameter - border, diameter - border);
    painter.setPen(QPen(to_qcolor(colours.border), border));
    painter.setBrush(to_qcolor(colours.circle_fill));
    painter.drawEllipse(circle);
    if (option_.selected) {
        const double dot = metrics.radio_dot;
        painter.setPen(Qt::NoPen);
        painter.setBrush(to_qcolor(colours.dot));
        painter.drawEllipse(QRectF((diameter - dot) / 2, top + (diameter - dot) / 2, dot, dot));
    }
    painter.setPen(to_qcolor(colours.label));
    label_.draw(painter, QPointF(label_offset(), 0), width() - label_offset());
}

void RadioWidget::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void RadioWidget::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

void RadioWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    activate();
}

void RadioWidget::activate() {
    context_.raise(option_.event);
}

RadioWidget* RadioWidget::neighbour(bool below) const {
    // Picks the nearest visible direct sibling by y. Example: with its own y at 40 and siblings at
    // 0, 80 and 120, below gives 80 and above gives 0.
    RadioWidget* found = nullptr;
    if (!parentWidget()) {
        return found;
    }
    for (auto* other : parentWidget()->findChildren<RadioWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == this || !other->isVisible()) {
            continue;
        }
        const int y = other->y();
        const bool beyond = below ? y > this->y() : y < this->y();
        if (beyond && (!found || (below ? y < found->y() : y > found->y()))) {
            found = other;
        }
    }
    return found;
}

void RadioWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        const bool below = event->key() == Qt::Key_Down;
        if (auto* next = neighbour(below)) {
            // The reason follows the direction, as Tab and Backtab would.
            next->setFocus(below ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        // At either end nothing moves, but the key is still taken and does not propagate.
        return;
    }
    if (!is_activation(*event)) {
        event->ignore();
        return;
    }
    // A held key would answer questions the user has not read.
    if (!event->isAutoRepeat()) {
        activate();
    }
}

void RadioWidget::focusInEvent(QFocusEvent* event) {
    if (by_keyboard(event->reason())) {
        reveal(*this);
    }
}

void RadioWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // Drops the hover look at once when the widget is disabled.
        hovered_ = false;
    }
    QWidget::changeEvent(event);
}

}  // namespace yarvo
