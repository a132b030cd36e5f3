#include "toolkit/widgets/scroll_widget.hpp"

#include <QEvent>
#include <QVBoxLayout>

#include "toolkit/focus/keys.hpp"
#include "toolkit/widgets/scroll_bar_widget.hpp"

namespace kit {

ScrollWidget::ScrollWidget(const WidgetContext& context, QWidget* parent)
    : QScrollArea(parent), holder_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus, never the area.
    set_focusable(*this, Focusable::Never);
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
    // setWidget turns the fill on; what lies behind (the window, a box) shows through.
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

void ScrollWidget::set_children(const Children& children) {
    // Between the two stretches, which collapse once the content is taller.
    replace_only_child(*static_cast<QBoxLayout*>(holder_->layout()), child_,
                       children.front().widget, 1);
}

}  // namespace kit
