/*
 * Draws a rounded ring just outside the focused control, in a widget of its own, while the
 * keyboard is in use. An application-wide event filter switches the mode on at any key press and
 * off at any mouse press. The same filter places the ring again when the target, or a widget
 * holding it, moves, resizes, shows, hides or changes parent. place either hides the ring, or
 * parents it to the scrolled content holding the target (else the window) and sizes it to the
 * target grown by the outset.
 */
#include "toolkit/focus_ring.hpp"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <cmath>

#include "toolkit/qt_colour.hpp"

namespace yarvo {
namespace {

// Distance from the control's edge to the ring's outer edge: the gap, then the stroke.
constexpr double ring_outset = metrics.focus_ring_gap + metrics.focus_ring_width;

class RingWidget : public QWidget {
public:
    RingWidget(Theme theme, QWidget* parent) : QWidget(parent), theme_(theme) {
        // The ring overlaps neighbouring widgets, so clicks must pass through it to reach them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // Not one of the screen's widgets: tests that compare those skip it.
        setObjectName(QStringLiteral("focus ring"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double half = metrics.focus_ring_width / 2;
        QPen pen(to_qcolor(focus_ring_colour(theme_)), metrics.focus_ring_width);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // With corner 4, gap 2 and width 2, the outset is 4 and half is 1, so the radius is 7 at
        // the stroke's centre and 8 at its outer edge.
        const double radius = metrics.corner_radius + ring_outset - half;
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
    }

private:
    Theme theme_;
};

// The ring is a child of the scrolled content that holds the control, so it
// scrolls and clips with it, or else of the window.
QWidget* ring_host(QWidget& target, QWidget& window) {
    // Looks for an ancestor that is a scroll area's own widget, whose parent is the viewport and
    // whose grandparent is the area. The nearest such ancestor wins, and reaching the window stops
    // the search.
    for (auto* ancestor = target.parentWidget(); ancestor && ancestor != &window;
         ancestor = ancestor->parentWidget()) {
        auto* viewport = ancestor->parentWidget();
        auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
        if (area && area->widget() == ancestor) {
            return ancestor;
        }
    }
    return &window;
}

bool takes_tab_focus(const QWidget* widget) {
    // Any policy with the Tab bit counts, so Tab and Strong focus qualify and ClickFocus does not;
    // null gives false.
    return widget && (widget->focusPolicy() & Qt::TabFocus);
}

// Whether holder is widget or one of the widgets it lies in.
bool holds(const QObject* holder, const QWidget* widget) {
    // Walks up QObject parents, starting with widget itself, so a widget holds itself.
    for (const QObject* at = widget; at; at = at->parent()) {
        if (at == holder) {
            return true;
        }
    }
    return false;
}

}  // namespace

FocusRing::FocusRing(Theme theme, QWidget& window)
    : QObject(&window), theme_(theme), window_(window) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            // Any key press in any window switches the mode on.
            if (!keyboard_) {
                keyboard_ = true;
                place();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (keyboard_) {
                keyboard_ = false;
                place();
            }
            break;
        // The control or a widget holding it moved, was resized, shown or hidden.
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            // The ring's own moves and resizes come from place itself, so they are skipped;
            // otherwise placing would trigger itself again.
            if (target_ && watched != ring_ && holds(watched, target_)) {
                place();
            }
            break;
        default:
            break;
    }
    return false;
}

void FocusRing::follow(QWidget* focused) {
    // Any widget taking Tab focus is accepted here; place rejects one that lies in another window.
    target_ = takes_tab_focus(focused) ? focused : nullptr;
    place();
}

void FocusRing::place() {
    // isVisibleTo is false when the target or any ancestor up to the window is hidden.
    const bool shown =
        keyboard_ && target_ && target_->isVisibleTo(&window_) && target_->window() == &window_;
    if (!shown) {
        if (ring_) {
            ring_->hide();
        }
        return;
    }
    QWidget* host = ring_host(*target_, window_);
    if (!ring_) {
        ring_ = new RingWidget(theme_, host);
    } else if (ring_->parentWidget() != host) {
        // The target moved into other scrolled content, or out of it.
        ring_->setParent(host);
    }
    const int outset = int(std::ceil(ring_outset));
    // In host coordinates: a 100×30 control at (10,20) with an outset of 4 gives a ring at (6,16),
    // 108×38.
    const QPoint at = target_->mapTo(host, QPoint(0, 0));
    ring_->setGeometry(QRect(at, target_->size()).adjusted(-outset, -outset, outset, outset));
    // Keeps the ring above siblings created after it.
    ring_->raise();
    ring_->show();
    ring_->update();
}

}  // namespace yarvo
