/*
 * Keeps the last ProgressBar element and hands its bounds and value, rounded, to QProgressBar for
 * its accessible value, while paintEvent draws the fill from the unrounded values in bar_.
 */
#include "toolkit/widgets/progress_widget.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/paint/qt_colour.hpp"

namespace kit {

ProgressWidget::ProgressWidget(const WidgetContext& context, QWidget* parent)
    : QProgressBar(parent), context_(context) {
    setTextVisible(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressWidget::apply(const ProgressBar& bar) {
    bar_ = bar;
    setFixedHeight(int(context_.look.metrics.progress_height));
    // QProgressBar repaints at once on some steps; the frame paints it with
    // the rest of the screen.
    setUpdatesEnabled(false);
    setRange(int(std::lround(bar.minimum)), int(std::lround(bar.maximum)));
    setValue(int(std::lround(bar.value)));
    setUpdatesEnabled(true);
}

QSize ProgressWidget::sizeHint() const {
    return {0, int(context_.look.metrics.progress_height)};
}

void ProgressWidget::paintEvent(QPaintEvent*) {
    const auto colours = progress_colours(context_.look.roles);
    QPainter painter(this);
    fill_rounded(painter, rect(), colours.track, context_.look);
    const double span = bar_.maximum - bar_.minimum;
    // A zero or reversed span draws no fill rather than dividing by it; e.g. minimum 0, maximum
    // 200, value 50 gives share 0.25, a quarter of the width, and values past either end clamp to
    // empty or full.
    const double share = span > 0 ? std::clamp((bar_.value - bar_.minimum) / span, 0.0, 1.0) : 0;
    if (share > 0) {
        fill_rounded(painter, QRectF(0, 0, width() * share, height()), colours.fill, context_.look);
    }
}

}  // namespace kit
