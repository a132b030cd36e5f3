/*
 * Looks up each element's KindEntry through std::visit to make or update its widget, list its
 * children, or read its width and height. kind_name_of() goes the other way, from a widget back to
 * the kind name.
 */
#include "toolkit/element_kinds.hpp"

#include <cstring>

namespace yarvo {
namespace {

// The pointers point into the given elements, so they stay valid only while those elements live.
template <class Elements>
Children all_of(const Elements& elements) {
    Children children;
    for (const auto& element : elements) children.push_back(&element);
    return children;
}

// The visit lambdas see const references, which are stripped to find the entry.
template <class Kind>
using EntryOf = KindEntry<std::remove_cvref_t<Kind>>;

}  // namespace

Children KindEntry<Row>::children(const Row& row) {
    return all_of(row.children);
}
Children KindEntry<Column>::children(const Column& column) {
    return all_of(column.children);
}
Children KindEntry<Stack>::children(const Stack& stack) {
    return all_of(stack.layers);
}
// The press area and guard pass on their child's sizing, so a parent lays them out as it would the
// child.
Length KindEntry<PressArea>::width(const PressArea& area) {
    return width_of(*area.child);
}
Length KindEntry<PressArea>::height(const PressArea& area) {
    return height_of(*area.child);
}
Length KindEntry<PressGuard>::width(const PressGuard& guard) {
    return width_of(*guard.child);
}
Length KindEntry<PressGuard>::height(const PressGuard& guard) {
    return height_of(*guard.child);
}

QWidget* make_widget(const Element& element, const WidgetContext& context) {
    return std::visit(
        [&](const auto& kind) -> QWidget* { return EntryOf<decltype(kind)>::make(context); },
        element.kind);
}

void update_widget(QWidget& widget, const Element& element) {
    std::visit(
        [&](const auto& kind) {
            using Entry = EntryOf<decltype(kind)>;
            // The cast is unchecked: the widget must have been made by make_widget() for an
            // element of the same kind.
            Entry::update(static_cast<typename Entry::Widget&>(widget), kind);
        },
        element.kind);
}

Children children_of(const Element& element) {
    return std::visit([](const auto& kind) { return EntryOf<decltype(kind)>::children(kind); },
                      element.kind);
}

Length width_of(const Element& element) {
    return std::visit([](const auto& kind) { return EntryOf<decltype(kind)>::width(kind); },
                      element.kind);
}

Length height_of(const Element& element) {
    return std::visit([](const auto& kind) { return EntryOf<decltype(kind)>::height(kind); },
                      element.kind);
}

// Every kind is checked and none stops the loop, so if two kinds shared a widget class the later
// one in ElementKind's order would win; a class that matches no kind gives none.
std::optional<std::string_view> kind_name_of(const QWidget& widget) {
    const char* class_name = widget.metaObject()->className();
    std::optional<std::string_view> found;
    for_each_kind([&]<class Kind>(std::type_identity<Kind>) {
        using Entry = KindEntry<Kind>;
        // Class names are compared as text, not by pointer.
        if (std::strcmp(Entry::Widget::staticMetaObject.className(), class_name) == 0) {
            found = Entry::name;
        }
    });
    return found;
}

}  // namespace yarvo
