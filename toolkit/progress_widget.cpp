/*
 * ProgressWidget keeps the last ProgressBar given to apply, fixes its height to the bar's height
 * and stretches across the width. It paints a rounded track, then a filled part whose width is the
 * share of the way value lies from minimum to maximum. When the value changes, accessibility
 * clients are told.
 */
#include "toolkit/progress_widget.hpp"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

#include "toolkit/qt_colour.hpp"

namespace yarvo {

ProgressWidget::ProgressWidget(const WidgetContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressWidget::apply(const ProgressBar& bar) {
    // Compared before bar_ is overwritten; afterwards the two would always match.
    const bool moved = bar.value != bar_.value;
    bar_ = bar;
    setFixedHeight(int(bar.height));
    update();
    if (moved) {
        QAccessibleValueChangeEvent event(this, bar.value);
        QAccessible::updateAccessibility(&event);
    }
}

QSize ProgressWidget::sizeHint() const {
    return {0, int(bar_.height)};
}

void ProgressWidget::paintEvent(QPaintEvent*) {
    const auto colours = progress_colours(context_.theme);
    QPainter painter(this);
    fill_rounded(painter, rect(), colours.track);
    const double span = bar_.maximum - bar_.minimum;
    // Example: minimum 0, maximum 200 and value 50 give a share of 0.25, so the fill covers a
    // quarter of the width. Values outside the range are clamped, and a span of zero or less draws
    // no fill.
    const double share = span > 0 ? std::clamp((bar_.value - bar_.minimum) / span, 0.0, 1.0) : 0;
    if (share > 0) {
        fill_rounded(painter, QRectF(0, 0, width() * share, height()), colours.fill);
    }
}

}  // namespace yarvo
