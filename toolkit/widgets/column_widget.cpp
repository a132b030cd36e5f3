/*
 * Each set_children empties the group of arrow stops and fills it again, so options that left the
 * column leave the group as well.
 */
#include "toolkit/widgets/column_widget.hpp"

namespace kit {

ColumnWidget::ColumnWidget(QWidget* parent)
    : LinearWidget(Qt::Vertical, parent), stops_(new QButtonGroup(this)) {
    stops_->setExclusive(false);
}

void ColumnWidget::set_children(const Children& children) {
    LinearWidget::set_children(children);
    for (auto* button : stops_->buttons()) stops_->removeButton(button);
    for (const auto& child : children) {
        if (child.arrow_stop) stops_->addButton(child.arrow_stop);
    }
}

}  // namespace kit
