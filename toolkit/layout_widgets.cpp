/*
 * Turns an element's width and height rules into Qt size policies, fixed sizes and alignment
 * flags, and defines the widgets that hold children: rows and columns on a box layout, a one-child
 * container that may paint a fill, a stack that lays every layer over the first, and a
 * single-child base for press areas and guards. Each composite takes its settings in apply and
 * then its child widgets with their elements in set_children. set_children reads what apply stored
 * (layout_, alignment_), so apply must run first. width_of and height_of look through press areas
 * and guards to their child, and placement turns those lengths into the flags a parent hands its
 * layout.
 */
#include "toolkit/layout_widgets.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/qt_colour.hpp"
#include "toolkit/radio_widget.hpp"
#include "toolkit/scroll_widget.hpp"

namespace yarvo {
namespace {

// Maps start, center and end to Qt's left, horizontal center and right; the return after the
// switch covers a value outside the enum.
Qt::Alignment horizontal(Alignment align) {
    switch (align) {
        case Alignment::Start:
            return Qt::AlignLeft;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::End:
            return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

Qt::Alignment vertical(Alignment align) {
    switch (align) {
        case Alignment::Start:
            return Qt::AlignTop;
        case Alignment::Center:
            return Qt::AlignVCenter;
        case Alignment::End:
            return Qt::AlignBottom;
    }
    return Qt::AlignTop;
}

QMargins margins(const Padding& p) {
    return {int(std::lround(p.left)), int(std::lround(p.top)), int(std::lround(p.right)),
            int(std::lround(p.bottom))};
}

// Fill expands into spare room, Fixed holds the widget at its size hint, and Fit takes the hint as
// preferred but may grow or shrink.
QSizePolicy::Policy policy_for(Length length) {
    switch (length.kind) {
        case Length::Kind::Fill:
            return QSizePolicy::Expanding;
        case Length::Kind::Fixed:
            return QSizePolicy::Fixed;
        case Length::Kind::Fit:
            return QSizePolicy::Preferred;
    }
    return QSizePolicy::Preferred;
}

}  // namespace

// Rows and columns carry their width in their layout, containers their own, and images a fixed
// width in pixels. Press areas and guards pass on their child's, so wrapping a child in one does
// not change how it is placed. Progress bars, spaces, scrollables and stacks fill; every other
// kind fits.
Length width_of(const Element& element) {
    return std::visit(
        [](const auto& kind) -> Length {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, Row> || std::is_same_v<Kind, Column>) {
                return kind.layout.width;
            } else if constexpr (std::is_same_v<Kind, Container>) {
                return kind.width;
            } else if constexpr (std::is_same_v<Kind, PressArea> ||
                                 std::is_same_v<Kind, PressGuard>) {
                return width_of(*kind.child);
            } else if constexpr (std::is_same_v<Kind, ProgressBar> || std::is_same_v<Kind, Space> ||
                                 std::is_same_v<Kind, Scrollable> || std::is_same_v<Kind, Stack>) {
                return Length::fill();
            } else if constexpr (std::is_same_v<Kind, Image>) {
                return Length::fixed(kind.width);
            } else {
                return Length::fit();
            }
        },
        element.kind);
}

// Only containers carry a height of their own; scrollables and stacks fill, press areas and guards
// take their child's, and every other kind, rows and columns included, fits.
Length height_of(const Element& element) {
    return std::visit(
        [](const auto& kind) -> Length {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, Container>) {
                return kind.height;
            } else if constexpr (std::is_same_v<Kind, PressArea> ||
                                 std::is_same_v<Kind, PressGuard>) {
                return height_of(*kind.child);
            } else if constexpr (std::is_same_v<Kind, Scrollable> || std::is_same_v<Kind, Stack>) {
                return Length::fill();
            } else {
                return Length::fit();
            }
        },
        element.kind);
}

namespace {

// A filling row or column with a maximum width reports that width as its size
// hint, so an alignment can place it once it reaches the maximum.
bool capped(const Element& element) {
    // Any kind other than a row or column yields no layout and so counts as uncapped.
    const Layout* layout = element.is<Column>() ? &element.as<Column>().layout
                           : element.is<Row>()  ? &element.as<Row>().layout
                                                : nullptr;
    return layout && layout->max_width.has_value();
}

}  // namespace

Qt::Alignment placement(Alignment x, Alignment y, const Element& child) {
    Qt::Alignment flags;
    // A filling child gets no horizontal flag unless capped, so the layout stretches it. A capped
    // one reports its maximum as its hint and is placed by x: a filling column capped at 600 in a
    // 900-wide parent aligned Center sits 150 from each side.
    if (width_of(child).kind != Length::Kind::Fill || capped(child)) {
        flags |= horizontal(x);
    }
    // Heights have no cap, so a filling height never gets a vertical flag.
    if (height_of(child).kind != Length::Kind::Fill) {
        flags |= vertical(y);
    }
    return flags;
}

// Returning early on an unchanged widget keeps its place in the layout across rebuilds. With
// current null, as on a first call, the new widget is simply inserted; the reference then tracks
// what the layout holds.
void replace_only_child(QBoxLayout& layout, QWidget*& current, QWidget* next, int index) {
    if (next == current) {
        return;
    }
    if (current) {
        layout.removeWidget(current);
    }
    layout.insertWidget(index, next);
    current = next;
}

void apply_lengths(QWidget& widget, Length width, Length height) {
    // Starts from the widget's current policy so that settings apart from the two directions are
    // kept.
    QSizePolicy policy = widget.sizePolicy();
    // A fixed width gives way in a window narrower than it, so that nothing
    // is cut off at the sides.
    policy.setHorizontalPolicy(width.kind == Length::Kind::Fixed ? QSizePolicy::Maximum
                                                                 : policy_for(width));
    policy.setVerticalPolicy(policy_for(height));
    widget.setSizePolicy(policy);
    // A zero minimum with the length as maximum lets the Maximum policy shrink the widget below
    // it; a width of 120.6 is capped at 121.
    if (width.kind == Length::Kind::Fixed) {
        widget.setMinimumWidth(0);
        widget.setMaximumWidth(int(std::lround(width.pixels)));
    }
    if (height.kind == Length::Kind::Fixed) {
        // Heights stay fixed both ways: the rounded length becomes both minimum and maximum.
        widget.setFixedHeight(int(std::lround(height.pixels)));
    }
}

// [SECTION] Rows and columns

namespace {

// A parent asks a child's layout for its height at the width it offers, even
// when the child's maximum width will make it narrower; asked at that width,
// wrapped texts would come out too short and be cut off.
class CappedBoxLayout : public QBoxLayout {
public:
    using QBoxLayout::QBoxLayout;

    // A column capped at 600 and asked at 900 answers for 600, the width it will get. Without a
    // cap the maximum is QWIDGETSIZE_MAX and the offered width passes through.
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
    // No margins or spacing until apply supplies the layout's own.
    box_->setContentsMargins(0, 0, 0, 0);
    box_->setSpacing(0);
}

void LinearWidget::apply(const Layout& layout) {
    // Stored for sizeHint and set_children. The height passed is Length::fit(), so a row or column
    // takes its height from its children. A missing maximum restores QWIDGETSIZE_MAX, so a widget
    // that loses its cap is no longer held to it.
    layout_ = layout;
    box_->setContentsMargins(margins(layout.padding));
    box_->setSpacing(int(std::lround(layout.spacing)));
    apply_lengths(*this, layout.width, Length::fit());
    setMaximumWidth(layout.max_width ? int(std::lround(*layout.max_width)) : QWIDGETSIZE_MAX);
}

QSize LinearWidget::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    // Reporting the cap as the preferred width is what lets an aligned parent place the row or
    // column once it reaches that width; otherwise Qt's hint from the layout stands.
    if (layout_.width.kind == Length::Kind::Fill && layout_.max_width) {
        hint.setWidth(maximumWidth());
    }
    return hint;
}

void LinearWidget::set_children(const std::vector<QWidget*>& children,
                                const std::vector<const Element*>& elements) {
    // Only a changed list re-adds widgets, and removing all then adding all leaves them in the new
    // list's order. Alignments are set on every call, since the elements may have changed even
    // when the widgets did not.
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
    // In a column, across is horizontal, so a Center align keeps only AlignHCenter and drops the
    // vertical bits.
    const auto mask = across == Qt::Horizontal ? Qt::AlignHorizontal_Mask : Qt::AlignVertical_Mask;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // The single align value serves both directions and the mask keeps the one across;
        // elements must hold an entry for each child, index for index.
        const auto flags = placement(layout_.align, layout_.align, *elements[i]) & mask;
        box_->setAlignment(children_[i], flags);
    }
}

void LinearWidget::keyPressEvent(QKeyEvent* event) {
    // Down gives +1, Up -1 and any other key 0. Only visible radio options among the direct
    // children count.
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    std::vector<RadioWidget*> options;
    for (auto* child : children_) {
        if (auto* option = qobject_cast<RadioWidget*>(child); option && option->isVisible()) {
            options.push_back(option);
        }
    }
    // Any other key, or focus outside those options, is ignored so that it passes to the parent.
    const auto focused = std::find(options.begin(), options.end(), QApplication::focusWidget());
    if (step == 0 || focused == options.end()) {
        event->ignore();
        return;
    }
    // With options A, B and C and B focused, Down gives index 2 and focuses C. Down on C gives 3,
    // which is out of range: nothing moves, but the event is not ignored, so the key stays here.
    const auto index = std::ptrdiff_t(focused - options.begin()) + step;
    if (index >= 0 && index < std::ptrdiff_t(options.size())) {
        options[std::size_t(index)]->focus_by_key();
    }
}

// [SECTION] Containers

ContainerWidget::ContainerWidget(const WidgetContext& context, QWidget* parent)
    : QWidget(parent), context_(context), box_(new QVBoxLayout(this)) {
    box_->setContentsMargins(0, 0, 0, 0);
    box_->setSpacing(0);
}

void ContainerWidget::apply(const Container& container) {
    // fixed_width_ feeds sizeHint, and alignment_ is kept for set_children to apply to the child.
    fixed_width_ = container.width.kind == Length::Kind::Fixed;
    box_->setContentsMargins(margins(container.padding));
    apply_lengths(*this, container.width, container.height);
    alignment_ = placement(container.align_x, container.align_y, *container.child);
    // Repaints only when the look changes.
    if (look_ != container.look) {
        look_ = container.look;
        update();
    }
}

QSize ContainerWidget::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    // For a fixed width the hint is the maximum that apply_lengths set, the element's own width.
    if (fixed_width_) {
        hint.setWidth(maximumWidth());
    }
    return hint;
}

void ContainerWidget::set_children(const std::vector<QWidget*>& children,
                                   const std::vector<const Element*>&) {
    // Only the first child is used, so children must not be empty. The alignment is set on every
    // call, as apply may have changed it.
    replace_only_child(*box_, child_, children.front());
    box_->setAlignment(child_, alignment_);
}

void ContainerWidget::paintEvent(QPaintEvent*) {
    // Plain paints nothing, Backdrop fills the whole rectangle with the backdrop colour, and any
    // other look fills a rounded box in the theme's colour.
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

// [SECTION] Stacks

StackWidget::StackWidget(QWidget* parent) : QWidget(parent), layers_(new QStackedLayout(this)) {
    // StackAll shows every layer at once, not only the current one.
    layers_->setStackingMode(QStackedLayout::StackAll);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void StackWidget::set_children(const std::vector<QWidget*>& children,
                               const std::vector<const Element*>&) {
    // The layers above the bottom one lie over it and never make the window
    // bigger, so the screen beneath keeps its size and scroll offset.
    for (std::size_t i = 1; i < children.size(); ++i) {
        // With three layers, the second and third get Ignored in both directions; the first keeps
        // the policy it has.
        children[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Only the last layer is enabled. This runs before the equality check, so it holds on
        // every call, including one that changes nothing else.
        children[i]->setEnabled(i + 1 == children.size());
    }
    if (children == children_) {
        return;
    }
    // Layers that stay keep their place, so the bottom one is never re-added.
    std::size_t kept = 0;
    // Counts the shared prefix: old A, B, C and new A, D give kept 1, so C and then B are removed
    // and D is added.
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
        // The top layer is made current and raised so that it paints over the ones beneath.
        layers_->setCurrentWidget(children_.back());
        children_.back()->raise();
    }
}

// [SECTION] Presses

bool StackWidget::focusNextPrevChild(bool next) {
    // Qt moves the focus first; whatever then holds it inside the stack is passed to reveal,
    // whether or not the focus moved.
    const bool moved = QWidget::focusNextPrevChild(next);
    // The only control of a layer keeps the focus at Tab; it still comes into view.
    if (auto* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        reveal(*focused);
    }
    return moved;
}

SingleChildWidget::SingleChildWidget(QWidget* parent) : QWidget(parent) {
    // Zero margins let the child fill the widget; set_children reaches this box through layout().
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
}

void SingleChildWidget::set_children(const std::vector<QWidget*>& children,
                                     const std::vector<const Element*>& elements) {
    // The cast holds because the constructor installed a QVBoxLayout. Only the first child and
    // first element are used.
    replace_only_child(*static_cast<QBoxLayout*>(layout()), child_, children.front());
    // Sized as its child is, so a parent places the pair as it would the child.
    apply_lengths(*this, width_of(*elements.front()), height_of(*elements.front()));
}

PressAreaWidget::PressAreaWidget(const WidgetContext& context, QWidget* parent)
    : SingleChildWidget(parent), context_(context) {}

void PressAreaWidget::apply(const PressArea& area) {
    // Kept so that a press or Escape can raise it through the context.
    event_ = area.event;
}

void PressAreaWidget::mousePressEvent(QMouseEvent* event) {
    // Other buttons are ignored and pass to the parent.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    context_.raise(event_);
}

void PressAreaWidget::keyPressEvent(QKeyEvent* event) {
    // An auto-repeated Escape is ignored, so that holding the key raises the event once.
    if (event->key() != Qt::Key_Escape || event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    context_.raise(event_);
}

void PressGuardWidget::mousePressEvent(QMouseEvent* event) {
    // Accepting ends the press at the guard, so that a press area behind it never sees the press.
    event->accept();
}

void PressGuardWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

SpaceWidget::SpaceWidget(QWidget* parent) : QWidget(parent) {
    // Expands along a row but keeps a fixed height; with its zero size hint that height is zero.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

}  // namespace yarvo
