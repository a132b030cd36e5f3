// How a widget that holds children places them: what it is told of each child,
// and the Qt layout settings that follow from the element's sizes.
#pragma once

#include <QAbstractButton>
#include <QBoxLayout>
#include <QWidget>
#include <vector>

#include "toolkit/element/element.hpp"

namespace kit {

// A child's widget with what its kind says of it, read from the kind table by
// the renderer, so a parent never looks at its children's kinds.
struct Placed {
    QWidget* widget = nullptr;
    Length width;
    Length height;
    bool capped = false;  // a filling width that stops at a maximum
    // The widget again when Up and Down in its column move the focus to it:
    // Qt's group navigation moves between buttons, so only a button can be one.
    QAbstractButton* arrow_stop = nullptr;
};
using Children = std::vector<Placed>;

// Puts next in place of current at index of layout, when they differ.
void replace_only_child(QBoxLayout& layout, QWidget*& current, QWidget* next, int index = 0);

QMargins margins(const Padding& padding);

// Where a parent puts a child within the space it offers. A child that fills a
// direction gets no alignment there: an aligned child is shrunk to its size hint.
Qt::Alignment placement(Alignment x, Alignment y, const Placed& child);

// Size policy and fixed sizes for widths and heights of one element.
void apply_lengths(QWidget& widget, Length width, Length height);

}  // namespace kit
