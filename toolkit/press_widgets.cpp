/*
 * SingleChildWidget holds exactly one child in a margin-less vertical box and takes that child's
 * width and height, so a parent lays the pair out as it would the child. PressAreaWidget builds on
 * it: apply stores an event, which is raised through the context on a left-button press or on an
 * Escape press that is not an auto-repeat. Any other press is ignored, so Qt passes it on to the
 * parent. PressGuardWidget accepts mouse presses and releases, so they stop there and never reach
 * its parent.
 */
#include <QKeyEvent>
#include <QMouseEvent>

#include "toolkit/element_kinds.hpp"
#include "toolkit/layout_widgets.hpp"

namespace yarvo {

SingleChildWidget::SingleChildWidget(QWidget* parent) : QWidget(parent) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
}

void SingleChildWidget::set_children(const std::vector<QWidget*>& children,
                                     const std::vector<const Element*>& elements) {
    // Precondition: both vectors hold at least one entry; only the first of each is used.
    replace_only_child(*static_cast<QBoxLayout*>(layout()), child_, children.front());
    // Sized as its child is, so a parent places the pair as it would the child.
    apply_lengths(*this, width_of(*elements.front()), height_of(*elements.front()));
}

PressAreaWidget::PressAreaWidget(const WidgetContext& context, QWidget* parent)
    : SingleChildWidget(parent), context_(context) {}

void PressAreaWidget::apply(const PressArea& area) {
    // Nothing is raised here; the stored event waits for a press.
    event_ = area.event;
}

void PressAreaWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    context_.raise(event_);
}

void PressAreaWidget::keyPressEvent(QKeyEvent* event) {
    // Holding Escape raises the event once, not once per repeat.
    if (event->key() != Qt::Key_Escape || event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    context_.raise(event_);
}

void PressGuardWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void PressGuardWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace yarvo
