/*
 * Tracks whether one window's focus counts as the keyboard's, and keeps a QFocusFrame ring on the
 * focused control while it does. An application-wide event filter switches the window's
 * WA_KeyboardFocusChange on at a key press and off at a mouse press, but only for input meant for
 * that window. Every focus change and every switch runs place, which hides the ring or attaches it
 * to the target. before_change and after_change bracket a rebuild of the window's widgets: the
 * first records the focus, the second moves it to a new screen's or layer's first reachable
 * control, or back to a closed layer's opener.
 */
#include "toolkit/focus/keyboard_focus.hpp"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollArea>
#include <QStyleOption>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "toolkit/focus/keys.hpp"
#include "toolkit/paint/qt_colour.hpp"

namespace kit {
namespace {

// Qt's focus frame, drawn in our look: above the control, a rounded line just
// outside it.
class RingStyle : public QProxyStyle {
public:
    // The style is a QObject child of owner, so it is deleted with the KeyboardFocus that draws
    // with it; the destructor depends on this.
    RingStyle(const Look& look, QObject* owner) : look_(look) { setParent(owner); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // A non-zero hint makes Qt stack the frame above the control, so the control's own
        // painting cannot cover the ring.
        if (hint == SH_FocusFrame_AboveWidget) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // These margins are how far the frame reaches past the control on each side; rounding up
        // keeps the whole stroke inside it, so a gap of 2 and a width of 1.5 give 3.5, then a
        // margin of 4.
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) {
            return int(std::ceil(outset()));
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_FocusFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        painter->setRenderHint(QPainter::Antialiasing);
        const Metrics& metrics = look_.metrics;
        // The pen is centred on its path, so the rectangle is inset by half a stroke to keep the
        // stroke inside the frame.
        const double half = metrics.focus_ring_width / 2;
        painter->setPen(QPen(to_qcolor(focus_ring_colour(look_.roles)), metrics.focus_ring_width));
        painter->setBrush(Qt::NoBrush);
        // The control's corner radius grown by the outset, less half a stroke: with corner 4, gap
        // 2 and width 2 the outset is 4 and half is 1, so the radius is 7 at the stroke's centre
        // and 8 at its outer edge.
        const double radius = metrics.corner_radius + outset() - half;
        painter->drawRoundedRect(QRectF(option->rect).adjusted(half, half, -half, -half), radius,
                                 radius);
    }

private:
    double outset() const { return look_.metrics.focus_ring_gap + look_.metrics.focus_ring_width; }

    Look look_;
};

}  // namespace

KeyboardFocus::KeyboardFocus(const Look& look, QWidget& window)
    : QObject(&window),
      window_(window),
      style_(new RingStyle(look, this)),
      reveal_margin_(look.metrics.reveal_margin) {
    // A key goes to the focused widget, a press to the one under the pointer:
    // only the application sees them all before they are handled.
    qApp->installEventFilter(this);
    // Focus changes in any window arrive here; follow drops targets outside this window.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

// The ring goes before the style it is drawn with.
KeyboardFocus::~KeyboardFocus() {
    // The frame is a child of the window, not of this object, so it would otherwise outlive the
    // style. ring_ reads null once the frame is gone, and deleting null does nothing.
    delete ring_.data();
}

// Returns false, so every event still reaches its receiver. Testing keyboards() first means place
// runs only when the mode actually changes.
bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (!keyboards() && serves(watched)) {
                set_keyboards(true);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (keyboards() && serves(watched)) {
                set_keyboards(false);
            }
            break;
        default:
            break;
    }
    return false;
}

// The application's filter sees every window's input: another window's keys,
// such as a second runner's, are not this one's. The window system's window
// receives an input first, before a press moves the focus.
bool KeyboardFocus::serves(QObject* receiver) const {
    if (receiver == window_.windowHandle()) {
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(receiver);
    // A popup whose parent widget lies in the window also counts, since parentWidget crosses into
    // other top-level widgets. A widget in another window ends at null, and so does any receiver
    // that is not a widget.
    while (widget && widget != &window_) {
        widget = widget->parentWidget();
    }
    return widget;
}

void KeyboardFocus::set_keyboards(bool keyboard) {
    // The attribute is the mode's only state: keyboards() reads it back, and Qt's styles read it
    // too.
    window_.setAttribute(Qt::WA_KeyboardFocusChange, keyboard);
    place();
}

void KeyboardFocus::before_change() {
    focus_before_ = QApplication::focusWidget();
}

void KeyboardFocus::after_change(QWidget* layer, const std::vector<QWidget*>& controls,
                                 bool new_screen) {
    // Changed when a different widget is on top, or when the old layer was deleted (layer_ reads
    // null while layered_ is still true) and there is none now, or the reverse.
    const bool layer_changed = layer != layer_.data() || layered_ != (layer != nullptr);
    // Read before the fields below are overwritten: a closed or replaced layer gives the focus
    // back only when its opener still exists and is reachable.
    QWidget* opener =
        layer_changed && layered_ && opener_ && is_reachable(*opener_) ? opener_.data() : nullptr;
    if (layer_changed) {
        layer_ = layer;
        layered_ = layer != nullptr;
        opener_ = layer ? focus_before_ : nullptr;
    }
    if (opener) {
        // While this flag is set, follow skips reveal.
        giving_back_ = true;
        opener->setFocus(Qt::OtherFocusReason);
        giving_back_ = false;
        return;
    }
    // A rebuild with the same layer and the same screen leaves the focus where it is.
    if (!layer_changed && !new_screen) {
        return;
    }
    const auto first = std::find_if(controls.begin(), controls.end(),
                                    [](const QWidget* control) { return is_reachable(*control); });
    // With no reachable control, for example a screen of text only, the focus stays where it is.
    if (first == controls.end()) {
        return;
    }
    if ((*first)->hasFocus()) {
        // The widget stayed and shows another screen: say so once more.
        QAccessibleEvent event(*first, QAccessible::Focus);
        // setFocus on the widget that already has it would announce nothing, so assistive
        // technology is told directly.
        QAccessible::updateAccessibility(&event);
    } else {
        (*first)->setFocus(Qt::OtherFocusReason);
    }
}

void KeyboardFocus::follow(QWidget* focused) {
    // Only controls (StrongFocus) in this window become targets. Focus on any other widget, or on
    // no widget, clears the target and so the ring.
    target_ = focused && is_control(*focused) && focused->window() == &window_ ? focused : nullptr;
    if (keyboards() && target_ && !giving_back_) {
        reveal(*target_, reveal_margin_);
    }
    place();
}

void KeyboardFocus::place() {
    // setWidget(nullptr) hides the frame and keeps it for later.
    if (!keyboards() || !target_) {
        if (ring_) {
            ring_->setWidget(nullptr);
        }
        return;
    }
    if (!ring_) {
        // Made lazily, and made again after a parent that the frame had moved to deleted it.
        ring_ = new QFocusFrame(&window_);
        ring_->setStyle(style_);
        // Not one of the screen's widgets: tests that compare those skip it.
        ring_->setObjectName(QStringLiteral("focus ring"));
    }
    ring_->setWidget(target_);
}

// Walks Qt's focus chain from the focused widget, or from the layer itself when the focus lies
// outside it, and skips widgets outside the layer as well as unreachable ones. One full round ends
// back at the start, so the loop always stops. When nothing else is found, the starting widget is
// only brought into view, unless it is the layer itself.
void tab_within(QWidget& layer, bool next, double reveal_margin) {
    QWidget* from = QApplication::focusWidget();
    if (!from || !layer.isAncestorOf(from)) {
        from = &layer;
    }
    QWidget* to = from;
    do {
        to = next ? to->nextInFocusChain() : to->previousInFocusChain();
    } while (to != from && !(layer.isAncestorOf(to) && is_reachable(*to)));
    if (to != from) {
        to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    } else if (from != &layer) {
        reveal(*from, reveal_margin);
    }
}

void chain_tab_order(const std::vector<QWidget*>& controls) {
    // Links each control to the next; fewer than two controls change nothing.
    for (std::size_t i = 1; i < controls.size(); ++i) {
        QWidget::setTabOrder(controls[i - 1], controls[i]);
    }
}

void reveal(QWidget& control, double margin) {
    // Only the nearest enclosing scroll area scrolls, and only vertically gets the margin: the
    // horizontal margin is 0.
    for (auto* ancestor = control.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
            area->ensureWidgetVisible(&control, 0, int(margin));
            return;
        }
    }
}

}  // namespace kit
