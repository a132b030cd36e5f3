#include "toolkit/scroll_widget.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "toolkit/qt_colour.hpp"

namespace yarvo {
ScrollBarWidget::ScrollBarWidget(const WidgetContext& context, QWidget* parent)
    : Hover(Qt::Vertical, parent), context_(context) {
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
    const auto state = dragging_   ? ScrollBarState::Dragged
                       : hovered() ? ScrollBarState::Hovered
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

ScrollWidget::ScrollWidget(const WidgetContext& context, QWidget* parent)
    : QScrollArea(parent), holder_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus, never the area.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBar(new ScrollBarWidget(context));
    viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(holder_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addStretch(1);
    setWidget(holder_);
    // setWidget turns the fill on; what lies behind (window, about box) shows through.
    holder_->setAutoFillBackground(false);
}

// The content's whole height at the widest the area can be, so a parent that
// fits its height gives it no more; Qt's own hint stops at 24 lines.
QSize ScrollWidget::sizeHint() const {
    const QSize content = holder_->sizeHint();
    int width = content.width();
    if (const auto* parent = parentWidget(); parent && parent->maximumWidth() < QWIDGETSIZE_MAX) {
        const QMargins around = parent->layout() ? parent->layout()->contentsMargins() : QMargins();
        width = parent->maximumWidth() - around.left() - around.right();
    }
    const int height =
        holder_->hasHeightForWidth() ? holder_->heightForWidth(width) : content.height();
    return {width, height};
}

// Qt keeps a shown bar while the content wraps too tall beside it, even when it
// would fit the whole width without it, so the same window could show a bar or
// not depending on its past sizes. The bar is decided from the whole area.
void ScrollWidget::fit_bar() {
    const QSize whole = maximumViewportSize();
    const int height = holder_->hasHeightForWidth() ? holder_->heightForWidth(whole.width())
                                                    : holder_->sizeHint().height();
    const auto policy = height <= whole.height() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    if (verticalScrollBarPolicy() != policy) {
        setVerticalScrollBarPolicy(policy);
    }
}

bool ScrollWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == holder_ && event->type() == QEvent::LayoutRequest) {
        fit_bar();
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollWidget::resizeEvent(QResizeEvent* event) {
    fit_bar();
    QScrollArea::resizeEvent(event);
}

void ScrollWidget::set_children(const std::vector<QWidget*>& children,
                                const std::vector<const Element*>&) {
    // Between the two stretches, which collapse once the content is taller.
    replace_only_child(*static_cast<QBoxLayout*>(holder_->layout()), child_, children.front(), 1);
}

void reveal(QWidget& widget) {
    for (auto* ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
            area->ensureWidgetVisible(&widget, 0, int(metrics.reveal_margin));
            return;
        }
    }
}

}  // namespace yarvo
