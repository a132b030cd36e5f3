/*
 * Converts an element's alignment, padding and lengths into Qt layout flags, margins and size
 * policies for the composite widgets. placement() depends on apply_lengths(): a filling child gets
 * no alignment, so the layout stretches it. The exception is a capped row or column, which is
 * aligned once it reaches its maximum width. replace_only_child() swaps the single widget held in
 * a box layout.
 */
#include "toolkit/composite.hpp"

#include <cmath>

#include "toolkit/element_kinds.hpp"

namespace yarvo {
namespace {

// The trailing returns cover values that match no listed enumerator.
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

// Fill grows into spare room, Fit grows and shrinks around its hint, and Fixed stays at its hint.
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

// A filling row or column with a maximum width reports that width as its size
// hint, so an alignment can place it once it reaches the maximum.
bool capped(const Element& element) {
    // Only rows and columns carry a Layout, so no other kind is ever capped.
    const Layout* layout = element.is<Column>() ? &element.as<Column>().layout
                           : element.is<Row>()  ? &element.as<Row>().layout
                                                : nullptr;
    return layout && layout->max_width.has_value();
}

}  // namespace

// Each side is rounded to the nearest pixel, so 7.5 becomes 8.
QMargins margins(const Padding& p) {
    return {int(std::lround(p.left)), int(std::lround(p.top)), int(std::lround(p.right)),
            int(std::lround(p.bottom))};
}

Qt::Alignment placement(Alignment x, Alignment y, const Element& child) {
    Qt::Alignment flags;
    // A capped filling child still takes a horizontal alignment, so it is centred, for example,
    // once it reaches its maximum width.
    if (width_of(child).kind != Length::Kind::Fill || capped(child)) {
        flags |= horizontal(x);
    }
    // Heights have no cap, so any filling child is left unaligned vertically.
    if (height_of(child).kind != Length::Kind::Fill) {
        flags |= vertical(y);
    }
    return flags;
}

// Returning early when the widgets match leaves the layout untouched, with no remove and reinsert.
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
    QSizePolicy policy = widget.sizePolicy();
    // A fixed width gives way in a window narrower than it, so that nothing
    // is cut off at the sides.
    policy.setHorizontalPolicy(width.kind == Length::Kind::Fixed ? QSizePolicy::Maximum
                                                                 : policy_for(width));
    policy.setVerticalPolicy(policy_for(height));
    widget.setSizePolicy(policy);
    // With a Maximum policy, a minimum of 0 and a maximum of the rounded pixels, a 320.4 width can
    // shrink but never grows past 320.
    if (width.kind == Length::Kind::Fixed) {
        widget.setMinimumWidth(0);
        widget.setMaximumWidth(int(std::lround(width.pixels)));
    }
    if (height.kind == Length::Kind::Fixed) {
        // A fixed height sets both the minimum and the maximum, so it never gives way.
        widget.setFixedHeight(int(std::lround(height.pixels)));
    }
}

}  // namespace yarvo
