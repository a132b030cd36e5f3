/*
 * Keeps widgets_ in step with the stacked layout's order so set_children adds and removes only the
 * layers that changed, then makes the last one current and raises it.
 */
#include "toolkit/widgets/stack_widget.hpp"

namespace kit {

StackWidget::StackWidget(QWidget* parent) : QWidget(parent), layers_(new QStackedLayout(this)) {
    layers_->setStackingMode(QStackedLayout::StackAll);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void StackWidget::set_children(const Children& children) {
    std::vector<QWidget*> widgets;
    for (const auto& child : children) widgets.push_back(child.widget);
    for (std::size_t i = 1; i < widgets.size(); ++i) {
        // Every layer but the bottom takes Ignored size policies, so only the bottom one sizes the
        // stack.
        widgets[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    if (widgets == widgets_) {
        return;
    }
    // Layers that stay keep their place, so the bottom one is never re-added.
    std::size_t kept = 0;
    // The common start of old and new; e.g. old [a, b, c] and new [a, b, d] keep 2, remove c and
    // add d.
    while (kept < widgets.size() && kept < widgets_.size() && widgets[kept] == widgets_[kept]) {
        ++kept;
    }
    for (std::size_t i = widgets_.size(); i > kept; --i) {
        layers_->removeWidget(widgets_[i - 1]);
    }
    for (std::size_t i = kept; i < widgets.size(); ++i) {
        layers_->addWidget(widgets[i]);
        widgets[i]->show();
    }
    widgets_ = std::move(widgets);
    if (!widgets_.empty()) {
        layers_->setCurrentWidget(widgets_.back());
        widgets_.back()->raise();
    }
}

}  // namespace kit
