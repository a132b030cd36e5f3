#include "toolkit/widgets/scroll_bar_widget.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/widgets/hover.hpp"
#include "toolkit/widgets/qt_colour.hpp"

namespace yarvo {

ScrollBarWidget::ScrollBarWidget(const WidgetContext& context, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), context_(context) {
    // Lit by the pointer (hover.hpp).
    setAttribute(Qt::WA_Hover);
    // QScrollBar calls itself opaque, and only some styles (Fusion) undo that;
    // the rounded rail leaves its corners to the background beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFixedWidth(int(metrics.scroll_bar_width));
    // Qt's own menu of scroll commands is in English and in no look of ours.
    setContextMenuPolicy(Qt::NoContextMenu);
}

// A bar whose hint is empty is never shown.
QSize ScrollBarWidget::sizeHint() const {
    return {int(metrics.scroll_bar_width), int(2 * metrics.shortest_scroller)};
}

QRectF ScrollBarWidget::scroller_rect() const {
    const double track = height() - 2 * metrics.scroll_bar_margin;
    const double span = double(maximum() - minimum()) + pageStep();
    const double length =
        span > 0 ? std::clamp(track * pageStep() / span, metrics.shortest_scroller, track) : track;
    const double travel = track - length;
    const double share =
        maximum() > minimum() ? double(value() - minimum()) / (maximum() - minimum()) : 0;
    const double x = (width() - metrics.scroller_width) / 2;
    return {x, metrics.scroll_bar_margin + travel * share, metrics.scroller_width, length};
}

int ScrollBarWidget::value_at(double scroller_top) const {
    const auto scroller = scroller_rect();
    const double travel = height() - 2 * metrics.scroll_bar_margin - scroller.height();
    if (travel <= 0) {
        return minimum();
    }
    const double share = std::clamp((scroller_top - metrics.scroll_bar_margin) / travel, 0.0, 1.0);
    return minimum() + int(std::lround(share * (maximum() - minimum())));
}

void ScrollBarWidget::paintEvent(QPaintEvent*) {
    const auto state = dragging_        ? ScrollBarState::Dragged
                       : hovered(*this) ? ScrollBarState::Hovered
                                        : ScrollBarState::Normal;
    const auto colours = scroll_bar_colours(context_.theme, state);
    QPainter painter(this);
    fill_rounded(painter, rect(), colours.rail);
    fill_rounded(painter, scroller_rect(), colours.scroller);
}

void ScrollBarWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const auto scroller = scroller_rect();
    const double y = event->position().y();
    if (y < scroller.top()) {
        triggerAction(SliderPageStepSub);
    } else if (y > scroller.bottom()) {
        triggerAction(SliderPageStepAdd);
    } else {
        dragging_ = true;
        grab_offset_ = y - scroller.top();
        setSliderDown(true);
    }
    update();
}

void ScrollBarWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        return;
    }
    setValue(value_at(event->position().y() - grab_offset_));
}

void ScrollBarWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) {
        return;
    }
    dragging_ = false;
    setSliderDown(false);
    update();
}

}  // namespace yarvo
