// Widgets that hold the widgets of their element's children.
#pragma once

#include <QBoxLayout>
#include <QWidget>
#include <vector>

#include "ui/element.hpp"

namespace yarvo {

class Composite {
public:
    virtual ~Composite() = default;

    // The widgets of the children in order, with their elements; called after
    // every rebuild, so the placement follows the children's own sizing.
    virtual void set_children(const std::vector<QWidget*>& children,
                              const std::vector<const Element*>& elements) = 0;
};

// Puts next in place of current at index of layout, when they differ.
void replace_only_child(QBoxLayout& layout, QWidget*& current, QWidget* next, int index = 0);

QMargins margins(const Padding& padding);

// Where a parent puts a child within the space it offers. A child that fills a
// direction gets no alignment there: an aligned child is shrunk to its size hint.
Qt::Alignment placement(Alignment x, Alignment y, const Element& child);

// Size policy and fixed sizes for widths and heights of one element.
void apply_lengths(QWidget& widget, Length width, Length height);

}  // namespace yarvo
