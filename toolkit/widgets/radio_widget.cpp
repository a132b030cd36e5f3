/*
 * Lays a radio option out as a circle radio_circle wide, a radio_gap and a wrapped label, so the
 * label starts at label_offset and the height for a width is the taller of circle and wrapped
 * label. apply compares the new option with the old before storing it, to relayout only on a new
 * label and to tell assistive tools only what changed; RadioAccessible reads the description and
 * checked state back from option().
 */
#include "toolkit/widgets/radio_widget.hpp"

#include <QPainter>
#include <QTimer>
#include <cmath>

#include "toolkit/paint/qt_colour.hpp"
#include "toolkit/widgets/spoken.hpp"

namespace kit {

RadioWidget::RadioWidget(const WidgetContext& context, QWidget* parent)
    : ControlWidget(context, Fires::OnPress, parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int RadioWidget::label_offset() const {
    return int(context().look.metrics.radio_circle + context().look.metrics.radio_gap);
}

void RadioWidget::apply(const RadioOption& option) {
    // Compared before option_ is overwritten; afterwards the old values are gone.
    const bool relabelled = option.label != option_.label;
    const bool described = option.description != option_.description;
    const bool marked = option.selected != option_.selected;
    option_ = option;
    label_.set(option.label, std::nullopt, context().look.metrics.line_height);
    if (relabelled) {
        // Only a new label can change the size; a new mark or description needs just the repaint
        // below.
        updateGeometry();
    }
    update();
    // A new screen reuses the widget: a screen reader hears of it here.
    set_control(option.label, option.event);
    if (described) {
        announce(QAccessible::DescriptionChanged);
        if (hasFocus() && QAccessible::isActive()) {
            // Qt 6.4's AT-SPI bridge sends a changed name or description
            // without its text, so Orca speaks neither: a focused option whose
            // description changed becomes a new accessible object once the
            // rebuild has placed the focus, and a screen reader speaks it whole.
            QTimer::singleShot(0, this, [this] {
                // Checked again when the timer fires: the focus may have moved on meanwhile.
                if (hasFocus()) {
                    QAccessible::deleteAccessibleInterface(
                        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(this)));
                    announce(QAccessible::Focus);
                }
            });
        }
    }
    if (marked) {
        QAccessible::State changed;
        // Only the checked flag is marked as changed; its new value is read from
        // RadioAccessible::state.
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

QSize RadioWidget::sizeHint() const {
    const int width = label_offset() + label_.natural_width();
    return {width, heightForWidth(width)};
}

QSize RadioWidget::minimumSizeHint() const {
    return {label_offset(), int(std::ceil(label_.line_height()))};
}

int RadioWidget::heightForWidth(int width) const {
    // Never shorter than the circle; e.g. a circle of 20 beside a label wrapping to 16 high gives
    // 20.
    return std::max(int(context().look.metrics.radio_circle),
                    label_.height_for(width - label_offset()));
}

void RadioWidget::paintEvent(QPaintEvent*) {
    const auto colours = radio_colours(context().look.roles, hovered());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The circle sits level with the middle of the first line.
    const double diameter = context().look.metrics.radio_circle;
    // A line shorter than the circle puts the circle at 0, not above the top.
    const double top = std::max(0.0, (label_.line_height() - diameter) / 2);
    const double border = context().look.metrics.radio_border;
    // Inset by half the border, since a pen of that width is drawn centred on the outline; the
    // whole ring then fits in the diameter.
    const QRectF circle(border / 2, top + border / 2, diameter - border, diameter - border);
    painter.setPen(QPen(to_qcolor(colours.border), border));
    painter.setBrush(to_qcolor(colours.circle_fill));
    painter.drawEllipse(circle);
    if (option_.selected) {
        const double dot = context().look.metrics.radio_dot;
        painter.setPen(Qt::NoPen);
        painter.setBrush(to_qcolor(colours.dot));
        // The dot shares the circle's centre: e.g. diameter 20 and dot 8 put it 6 in from the
        // circle's left and top.
        painter.drawEllipse(QRectF((diameter - dot) / 2, top + (diameter - dot) / 2, dot, dot));
    }
    painter.setPen(to_qcolor(colours.label));
    label_.draw(painter, QPointF(label_offset(), 0), width() - label_offset());
}

QString RadioAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Description) {
        return spoken(shown().option().description);
    }
    return ControlAccessible::text(kind);
}

QAccessible::State RadioAccessible::state() const {
    QAccessible::State state = ControlAccessible::state();
    state.checkable = true;
    state.checked = shown().option().selected;
    return state;
}

}  // namespace kit
