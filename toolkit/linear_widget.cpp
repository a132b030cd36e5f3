/*
 * Rows and columns on a box layout whose height-for-width answers at the widget's own maximum
 * width, plus the column's key handling and the flexible space. apply stores the layout, margins,
 * spacing and sizes; set_children then places the child widgets and aligns each across the main
 * direction from that stored layout, so apply must run first. The column moves the focus between
 * its visible radio options on Up and Down.
 */
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "toolkit/layout_widgets.hpp"
#include "toolkit/radio_widget.hpp"

namespace yarvo {
namespace {

// A parent asks a child's layout for its height at the width it offers, even
// when the child's maximum width will make it narrower; asked at that width,
// wrapped texts would come out too short and be cut off.
class CappedBoxLayout : public QBoxLayout {
public:
    using QBoxLayout::QBoxLayout;

    // A column capped at 600 and asked at 900 answers for 600. Without a cap the maximum is
    // QWIDGETSIZE_MAX and the offered width passes through.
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
    // A missing maximum restores QWIDGETSIZE_MAX, so a widget that loses its cap is no longer held
    // to it.
    setMaximumWidth(layout.max_width ? int(std::lround(*layout.max_width)) : QWIDGETSIZE_MAX);
}

QSize LinearWidget::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    if (layout_.width.kind == Length::Kind::Fill && layout_.max_width) {
        hint.setWidth(maximumWidth());
    }
    return hint;
}

void LinearWidget::set_children(const std::vector<QWidget*>& children,
                                const std::vector<const Element*>& elements) {
    // Only a changed list re-adds widgets, in the new order; alignments are set on every call, as
    // the elements may differ.
    if (children != children_) {
        for (auto* old : children_) {
            box_->removeWidget(old);
        }
        for (auto* child : children) {
            box_->addWidget(child);
        }
        children_ = children;
    }
    // Along the main direction the layout places children; only the
    // alignment across applies.
    const auto across = orientation_ == Qt::Vertical ? Qt::Horizontal : Qt::Vertical;
    // In a row, across is vertical, so a Center align keeps only AlignVCenter.
    const auto mask = across == Qt::Horizontal ? Qt::AlignHorizontal_Mask : Qt::AlignVertical_Mask;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const auto flags = placement(layout_.align, layout_.align, *elements[i]) & mask;
        box_->setAlignment(children_[i], flags);
    }
}

void ColumnWidget::keyPressEvent(QKeyEvent* event) {
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    std::vector<RadioWidget*> options;
    for (auto* child : children()) {
        if (auto* option = qobject_cast<RadioWidget*>(child); option && option->isVisible()) {
            options.push_back(option);
        }
    }
    const auto focused = std::find(options.begin(), options.end(), QApplication::focusWidget());
    // Any other key, or focus outside the options, is ignored and passes to the parent.
    if (step == 0 || focused == options.end()) {
        event->ignore();
        return;
    }
    const auto index = std::ptrdiff_t(focused - options.begin()) + step;
    // Down on the last option gives an index out of range: nothing moves, yet the event is not
    // ignored, so the key stays in the column.
    if (index >= 0 && index < std::ptrdiff_t(options.size())) {
        options[std::size_t(index)]->focus_by_key();
    }
}

SpaceWidget::SpaceWidget(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

}  // namespace yarvo
