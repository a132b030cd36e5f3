/*
 * Converts the toolkit's lengths, alignments and padding into Qt layout terms: size policies,
 * alignment flags and whole-pixel margins and sizes.
 */
#include "toolkit/layout/child_layout.hpp"

#include <cmath>

namespace kit {
namespace {

Qt::Alignment horizontal(Alignment align) {
    switch (align) {
        case Alignment::Start:
            return Qt::AlignLeft;
        case Alignment::Center:
            return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

Qt::Alignment vertical(Alignment align) {
    switch (align) {
        case Alignment::Start:
            return Qt::AlignTop;
        case Alignment::Center:
            return Qt::AlignVCenter;
    }
    return Qt::AlignTop;
}

// Fill grows into spare room, Fixed keeps its hint, and Fit starts at its hint but may grow or
// shrink. The fallback covers values outside the enum.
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

QMargins margins(const Padding& p) {
    // Each side rounds on its own, halves away from zero, so 2.5 becomes 3.
    return {int(std::lround(p.left)), int(std::lround(p.top)), int(std::lround(p.right)),
            int(std::lround(p.bottom))};
}

Qt::Alignment placement(Alignment x, Alignment y, const Placed& child) {
    Qt::Alignment flags;
    // An alignment flag holds a widget at its hint inside its layout cell, so a filling child gets
    // none. A capped filling child still gets one, so that it sits aligned once it reaches its
    // cap; heights have no such case.
    if (child.width.kind != Length::Kind::Fill || child.capped) {
        flags |= horizontal(x);
    }
    if (child.height.kind != Length::Kind::Fill) {
        flags |= vertical(y);
    }
    return flags;
}

void replace_only_child(QBoxLayout& layout, QWidget*& current, QWidget* next, int index) {
    // Passing the same child again does nothing. removeWidget only detaches the old child from the
    // layout; it does not delete it.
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
    // Minimum 0 and maximum the rounded width make the widget at most that wide but able to
    // shrink: 240.4 gives a maximum of 240. Heights stay truly fixed.
    if (width.kind == Length::Kind::Fixed) {
        widget.setMinimumWidth(0);
        widget.setMaximumWidth(int(std::lround(width.pixels)));
    }
    if (height.kind == Length::Kind::Fixed) {
        widget.setFixedHeight(int(std::lround(height.pixels)));
    }
}

}  // namespace kit
