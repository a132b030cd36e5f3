#include "toolkit/widgets/linear_widget.hpp"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// A parent asks a child's layout for its height at the width it offers, even
// when the child's maximum width will make it narrower; asked at that width,
// wrapped texts would come out too short and be cut off.
class CappedBoxLayout : public QBoxLayout {
public:
    using QBoxLayout::QBoxLayout;

    int heightForWidth(int width) const override {
        const QWidget* owner = parentWidget();
        return QBoxLayout::heightForWidth(owner ? std::min(width, owner->maximumWidth()) : width);
    }
};

}  // namespace

LinearWidget::LinearWidget(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent),
      orientation_(orientation),
      box_(new CappedBoxLayout(
          orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom,
          this)) {
    box_->setContentsMargins(0, 0, 0, 0);
    box_->setSpacing(0);
}

void LinearWidget::apply(const Layout& layout) {
    layout_ = layout;
    box_->setContentsMargins(margins(layout.padding));
    box_->setSpacing(int(std::lround(layout.spacing)));
    apply_lengths(*this, layout.width, Length::fit());
    setMaximumWidth(layout.max_width ? int(std::lround(*layout.max_width)) : QWIDGETSIZE_MAX);
}

QSize LinearWidget::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    if (layout_.width.kind == Length::Kind::Fill && layout_.max_width) {
        hint.setWidth(maximumWidth());
    }
    return hint;
}

void LinearWidget::set_children(const Children& children) {
    std::vector<QWidget*> widgets;
    for (const auto& child : children) widgets.push_back(child.widget);
    if (widgets != widgets_) {
        for (auto* old : widgets_) {
            box_->removeWidget(old);
        }
        for (auto* widget : widgets) {
            box_->addWidget(widget);
        }
        widgets_ = std::move(widgets);
    }
    // Along the main direction the layout places children; only the
    // alignment across applies.
    const auto across = orientation_ == Qt::Vertical ? Qt::Horizontal : Qt::Vertical;
    const auto mask = across == Qt::Horizontal ? Qt::AlignHorizontal_Mask : Qt::AlignVertical_Mask;
    for (const auto& child : children) {
        box_->setAlignment(child.widget, placement(layout_.align, layout_.align, child) & mask);
    }
}

}  // namespace kit
