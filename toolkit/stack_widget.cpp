#include <QApplication>

#include "toolkit/layout_widgets.hpp"
#include "toolkit/scroll_widget.hpp"

namespace yarvo {

StackWidget::StackWidget(QWidget* parent) : QWidget(parent), layers_(new QStackedLayout(this)) {
    layers_->setStackingMode(QStackedLayout::StackAll);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void StackWidget::set_children(const std::vector<QWidget*>& children,
                               const std::vector<const Element*>&) {
    // The layers above the bottom one lie over it and never make the window
    // bigger, so the screen beneath keeps its size and scroll offset.
    for (std::size_t i = 1; i < children.size(); ++i) {
        children[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->setEnabled(i + 1 == children.size());
    }
    if (children == children_) {
        return;
    }
    // Layers that stay keep their place, so the bottom one is never re-added.
    std::size_t kept = 0;
    while (kept < children.size() && kept < children_.size() && children[kept] == children_[kept]) {
        ++kept;
    }
    for (std::size_t i = children_.size(); i > kept; --i) {
        layers_->removeWidget(children_[i - 1]);
    }
    for (std::size_t i = kept; i < children.size(); ++i) {
        layers_->addWidget(children[i]);
        children[i]->show();
    }
    children_ = children;
    if (!children_.empty()) {
        layers_->setCurrentWidget(children_.back());
        children_.back()->raise();
    }
}

bool StackWidget::focusNextPrevChild(bool next) {
    const bool moved = QWidget::focusNextPrevChild(next);
    // The only control of a layer keeps the focus at Tab; it still comes into view.
    if (auto* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        reveal(*focused);
    }
    return moved;
}

}  // namespace yarvo
