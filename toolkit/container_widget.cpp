/*
 * Holds one child in a zero-spacing vertical box whose margins are the container's padding. The
 * look (plain, backdrop or rounded box) decides what is painted behind the child. apply() records
 * sizing and alignment, and set_children() reads that alignment, so apply() must run first.
 */
#include <QPainter>
#include <cmath>

#include "toolkit/layout_widgets.hpp"
#include "toolkit/qt_colour.hpp"

namespace yarvo {

ContainerWidget::ContainerWidget(const WidgetContext& context, QWidget* parent)
    : QWidget(parent), context_(context), box_(new QVBoxLayout(this)) {
    box_->setContentsMargins(0, 0, 0, 0);
    box_->setSpacing(0);
}

void ContainerWidget::apply(const Container& container) {
    // Recorded so sizeHint() can report the fixed width.
    fixed_width_ = container.width.kind == Length::Kind::Fixed;
    box_->setContentsMargins(margins(container.padding));
    apply_lengths(*this, container.width, container.height);
    alignment_ = placement(container.align_x, container.align_y, *container.child);
    if (look_ != container.look) {
        look_ = container.look;
        update();
    }
}

QSize ContainerWidget::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    if (fixed_width_) {
        // apply_lengths() set the maximum to the rounded fixed width, so the hint asks for that
        // width even when the content is narrower.
        hint.setWidth(maximumWidth());
    }
    return hint;
}

void ContainerWidget::set_children(const std::vector<QWidget*>& children,
                                   const std::vector<const Element*>&) {
    // Only the first widget is used, and the vector must not be empty.
    replace_only_child(*box_, child_, children.front());
    box_->setAlignment(child_, alignment_);
}

void ContainerWidget::paintEvent(QPaintEvent*) {
    // A plain container paints nothing, so its parent shows through.
    if (look_ == ContainerLook::Plain) {
        return;
    }
    QPainter painter(this);
    if (look_ == ContainerLook::Backdrop) {
        painter.fillRect(rect(), to_qcolor(backdrop_fill()));
        return;
    }
    fill_rounded(painter, rect(), box_fill(context_.theme));
}

}  // namespace yarvo
