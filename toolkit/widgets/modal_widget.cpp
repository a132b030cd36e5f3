/*
 * Turns a Modal element into a backdrop layer that centres its one box and sends dismiss_ through
 * the context on a primary press or Escape that reaches it. Being shown or hidden by the program
 * enables or disables every sibling under the same parent, and ModalAccessible gives name_,
 * trimmed, as the dialog's name.
 */
#include "toolkit/widgets/modal_widget.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/focus/keyboard_focus.hpp"
#include "toolkit/focus/keys.hpp"
#include "toolkit/paint/qt_colour.hpp"
#include "toolkit/widgets/spoken.hpp"

namespace kit {

ModalWidget::ModalWidget(const WidgetContext& context, QWidget* parent)
    : QWidget(parent), context_(context), layout_(new QVBoxLayout(this)) {
    layout_->setSpacing(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ModalWidget::apply(const Modal& modal, const std::string& name) {
    dismiss_ = modal.dismiss;
    layout_->setContentsMargins(margins(modal.margin));
    // Announced only when the heading really changes, so reapplying the same one stays silent.
    if (name != name_) {
        name_ = name;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ModalWidget::set_children(const Children& children) {
    const Placed& box = children.front();
    replace_only_child(*layout_, box_, box.widget);
    // Without it a press inside the box would reach mousePressEvent here and dismiss.
    box_->setAttribute(Qt::WA_NoMousePropagation);
    layout_->setAlignment(box_, placement(Alignment::Center, Alignment::Center, box));
}

void ModalWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), to_qcolor(backdrop_fill()));
}

void ModalWidget::mousePressEvent(QMouseEvent* event) {
    if (!is_primary(*event)) {
        event->ignore();
        return;
    }
    context_.send(dismiss_);
}

void ModalWidget::keyPressEvent(QKeyEvent* event) {
    // A held Escape repeats; only its first press dismisses.
    if (!is_escape(*event) || is_held_repeat(*event)) {
        event->ignore();
        return;
    }
    context_.send(dismiss_);
}

bool ModalWidget::focusNextPrevChild(bool next) {
    tab_within(*this, next, context_.look.metrics.reveal_margin);
    // Returning true keeps Qt from moving the focus itself, out of the dialog.
    return true;
}

void ModalWidget::showEvent(QShowEvent* event) {
    // Spontaneous ones come from the window system (a window minimised or restored) and leave the
    // layers beneath alone.
    if (!event->spontaneous()) {
        block_beneath(true);
    }
}

void ModalWidget::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        block_beneath(false);
    }
}

// Keys, presses and assistive tools' actions reach none of the layers beneath.
void ModalWidget::block_beneath(bool blocked) {
    if (!parentWidget()) {
        return;
    }
    // Direct children only: the layers are siblings, and a disabled sibling disables its
    // descendants too.
    for (auto* layer : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (layer != this) {
            layer->setEnabled(!blocked);
        }
    }
}

QString ModalAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        return spoken(shown().name());
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State ModalAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = true;
    return state;
}

}  // namespace kit
