#include "toolkit/widgets/scroll_bar_widget.hpp"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "toolkit/paint/qt_colour.hpp"

namespace kit {
namespace {

// The look of the bar being styled; the toolkit's defaults where Qt asks
// without one.
const Look& look_of(const QWidget* widget) {
    static const Look fallback{};
    const auto* bar = qobject_cast<const ScrollBarWidget*>(widget);
    return bar ? bar->look() : fallback;
}

// The scroller on the rail: at least shortest_scroller long, as long as the
// page is of the whole, placed by the value along its travel.
QRectF scroller_rect(const QStyleOptionSlider& bar, const Metrics& metrics) {
    const QRectF rail = bar.rect;
    const double track = rail.height() - 2 * metrics.scroll_bar_margin;
    const double span = double(bar.maximum - bar.minimum) + bar.pageStep;
    const double length =
        span > 0 ? std::clamp(track * bar.pageStep / span, metrics.shortest_scroller, track)
                 : track;
    const double travel = track - length;
    const double share = bar.maximum > bar.minimum ? double(bar.sliderPosition - bar.minimum) /
                                                         (bar.maximum - bar.minimum)
                                                   : 0;
    const double x = rail.x() + (rail.width() - metrics.scroller_width) / 2;
    return {x, rail.y() + metrics.scroll_bar_margin + travel * share, metrics.scroller_width,
            length};
}

// Our look and geometry on Qt's scroll bar: no arrows, a press beside the
// scroller pages (never jumps), any button but the primary does nothing, a
// drag never snaps back, the bar never fades out, and there is no menu of
// scroll commands (Qt's is in English and in no look of ours).
class ScrollBarStyle : public QProxyStyle {
public:
    explicit ScrollBarStyle(QObject* owner) { setParent(owner); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const Metrics& metrics = look_of(widget).metrics;
        switch (metric) {
            case PM_ScrollBarExtent:
                return int(metrics.scroll_bar_width);
            case PM_ScrollBarSliderMin:
                return int(metrics.shortest_scroller);
            case PM_MaximumDragDistance:
                return -1;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        switch (hint) {
            case SH_ScrollBar_LeftClickAbsolutePosition:
            case SH_ScrollBar_MiddleClickAbsolutePosition:
            case SH_ScrollBar_Transient:
            case SH_ScrollBar_ContextMenu:
                return 0;
            default:
                return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
        const Metrics& metrics = look_of(widget).metrics;
        const QRect rail = bar->rect;
        const QRect scroller = scroller_rect(*bar, metrics).toAlignedRect() & rail;
        switch (part) {
            case SC_ScrollBarGroove:
                return rail.adjusted(0, int(metrics.scroll_bar_margin), 0,
                                     -int(metrics.scroll_bar_margin));
            case SC_ScrollBarSlider:
                return scroller;
            case SC_ScrollBarSubPage:
                return {rail.left(), rail.top(), rail.width(), scroller.top() - rail.top()};
            case SC_ScrollBarAddPage:
                return {rail.left(), scroller.bottom() + 1, rail.width(),
                        rail.bottom() - scroller.bottom()};
            default:
                return {};
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const auto* scroll_bar = qobject_cast<const QScrollBar*>(widget);
        const auto state = scroll_bar && scroll_bar->isSliderDown() ? ScrollBarState::Dragged
                           : bar->state.testFlags(State_MouseOver | State_Enabled)
                               ? ScrollBarState::Hovered
                               : ScrollBarState::Normal;
        const Look& look = look_of(widget);
        const auto colours = scroll_bar_colours(look.roles, state);
        fill_rounded(*painter, bar->rect, colours.rail, look);
        fill_rounded(*painter, scroller_rect(*bar, look.metrics), colours.scroller, look);
    }
};

// One style for every bar, alive as long as the application; each bar's look
// is its own.
QStyle* bar_style() {
    static ScrollBarStyle* const style = new ScrollBarStyle(qApp);
    return style;
}

}  // namespace

ScrollBarWidget::ScrollBarWidget(const WidgetContext& context, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), look_(context.look) {
    setStyle(bar_style());
    // Lit by the pointer (State_MouseOver in its style option).
    setAttribute(Qt::WA_Hover);
    // QScrollBar calls itself opaque, and only some styles (Fusion) undo that;
    // the rounded rail leaves its corners to the background beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFixedWidth(int(look_.metrics.scroll_bar_width));
}

// The whole bar lights as the pointer comes and goes; Qt repaints only the
// part under it.
bool ScrollBarWidget::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        update();
    }
    return QScrollBar::event(event);
}

}  // namespace kit
