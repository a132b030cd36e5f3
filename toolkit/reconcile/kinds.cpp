/*
 * Implements the read-by-kind functions of the kind table. Each visits an Element's variant and
 * forwards to the KindEntry of the active alternative, casting the plain QWidget to that entry's
 * widget class. place_children turns each child into a Placed record, built from the child entry's
 * width, height, cap and arrow-stop flag. It hands the list over only when the parent's widget
 * class has a set_children that takes Children. A modal gets the first heading found in its box,
 * searched depth-first.
 */
#include "toolkit/reconcile/kinds.hpp"

namespace kit {
namespace {

template <class Kind>
using EntryOf = KindEntry<std::remove_cvref_t<Kind>>;

// The widget as an arrow stop, when its entry marks it one. The one place
// that decides what can be one: a kind whose widget is no button fails here.
template <class Entry>
QAbstractButton* arrow_stop(QWidget& widget) {
    // Through if constexpr, the cast and the check are compiled only for kinds marked as arrow
    // stops.
    if constexpr (Entry::arrow_stop) {
        static_assert(std::is_base_of_v<QAbstractButton, typename Entry::Widget>,
                      "Up and Down move between buttons: an arrow stop's widget is one");
        return &static_cast<typename Entry::Widget&>(widget);
    } else {
        return nullptr;
    }
}

// The first heading in an element's tree, which names the layer it is in.
std::string first_heading(const Element& element) {
    // The element is checked before its children. A heading with empty content counts as not
    // found, so the search goes on to later siblings.
    if (element.is<Text>() && element.as<Text>().role == TextRole::Heading) {
        return element.as<Text>().content;
    }
    for (const auto* child : children_of(element)) {
        if (auto found = first_heading(*child); !found.empty()) return found;
    }
    return {};
}

}  // namespace

// [SECTION] Entries

void KindEntry<Modal>::apply(ModalWidget& widget, const Modal& modal) {
    widget.apply(modal, first_heading(*modal.box));
}

// [SECTION] Read by kind

QWidget* make_widget(const Element& element, const WidgetContext& context) {
    return std::visit(
        [&](const auto& kind) -> QWidget* { return EntryOf<decltype(kind)>::make(context); },
        element.kind);
}

void apply_element(QWidget& widget, const Element& element) {
    std::visit(
        [&](const auto& kind) {
            using Entry = EntryOf<decltype(kind)>;
            // Relies on the widget having been made by make_widget for this same kind.
            Entry::apply(static_cast<typename Entry::Widget&>(widget), kind);
        },
        element.kind);
}

Elements children_of(const Element& element) {
    return std::visit([](const auto& kind) { return EntryOf<decltype(kind)>::children(kind); },
                      element.kind);
}

Elements layers_of(const Element& root) {
    return std::visit(
        [&](const auto& kind) {
            using Entry = EntryOf<decltype(kind)>;
            // Example: a Stack root yields its layers; any other root yields itself as its one
            // layer.
            return Entry::layered ? Entry::children(kind) : Elements{&root};
        },
        root.kind);
}

void place_children(QWidget& widget, const Element& element, const std::vector<QWidget*>& widgets) {
    std::visit(
        [&](const auto& kind) {
            using Entry = EntryOf<decltype(kind)>;
            auto& parent = static_cast<typename Entry::Widget&>(widget);
            // Kinds whose widget has no such set_children are left untouched.
            if constexpr (requires(Children children) { parent.set_children(children); }) {
                Children children;
                const auto elements = Entry::children(kind);
                // widgets[i] belongs to elements[i]: the widgets come in the element children's
                // order and count.
                for (std::size_t i = 0; i < elements.size(); ++i) {
                    children.push_back(std::visit(
                        [&](const auto& child) {
                            using ChildEntry = EntryOf<decltype(child)>;
                            return Placed{widgets[i], ChildEntry::width(child),
                                          ChildEntry::height(child), ChildEntry::capped(child),
                                          arrow_stop<ChildEntry>(*widgets[i])};
                        },
                        elements[i]->kind));
                }
                parent.set_children(children);
            }
        },
        element.kind);
}

bool is_modal(const Element& element) {
    return std::visit([](const auto& kind) { return EntryOf<decltype(kind)>::modal_layer; },
                      element.kind);
}

}  // namespace kit
