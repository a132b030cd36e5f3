#include "toolkit/reconcile/kinds.hpp"

#include <QVariant>

namespace yarvo {
namespace {

// Each widget made for an element carries its kind, so that what the table
// says of the kind can be read from the widget alone.
constexpr char kind_property[] = "yarvo kind";

template <class Items>
Elements all_of(const Items& items) {
    Elements elements;
    for (const auto& item : items) elements.push_back(&item);
    return elements;
}

template <class Kind>
using EntryOf = KindEntry<std::remove_cvref_t<Kind>>;

// The first heading in an element's tree, which names the layer it is in.
std::string first_heading(const Element& element) {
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

Elements KindEntry<Row>::children(const Row& row) {
    return all_of(row.children);
}
Elements KindEntry<Column>::children(const Column& column) {
    return all_of(column.children);
}
Elements KindEntry<Stack>::children(const Stack& stack) {
    return all_of(stack.layers);
}
void KindEntry<Modal>::apply(ModalWidget& widget, const Modal& modal) {
    widget.apply(modal, first_heading(*modal.box));
}

// [SECTION] Read by kind

QWidget* make_widget(const Element& element, const WidgetContext& context) {
    QWidget* widget = std::visit(
        [&](const auto& kind) -> QWidget* { return EntryOf<decltype(kind)>::make(context); },
        element.kind);
    widget->setProperty(kind_property, qulonglong(element.kind.index()));
    return widget;
}

void apply_element(QWidget& widget, const Element& element) {
    std::visit(
        [&](const auto& kind) {
            using Entry = EntryOf<decltype(kind)>;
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
            return Entry::layered ? Entry::children(kind) : Elements{&root};
        },
        root.kind);
}

void place_children(QWidget& widget, const Element& element, const std::vector<QWidget*>& widgets) {
    std::visit(
        [&](const auto& kind) {
            using Entry = EntryOf<decltype(kind)>;
            auto& parent = static_cast<typename Entry::Widget&>(widget);
            if constexpr (requires(Children children) { parent.set_children(children); }) {
                Children children;
                const auto elements = Entry::children(kind);
                for (std::size_t i = 0; i < elements.size(); ++i) {
                    children.push_back(std::visit(
                        [&](const auto& child) {
                            using ChildEntry = EntryOf<decltype(child)>;
                            return Placed{widgets[i], ChildEntry::width(child),
                                          ChildEntry::height(child), ChildEntry::capped(child),
                                          ChildEntry::arrow_stop};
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

std::optional<std::size_t> kind_index_of(const QObject& object) {
    const QVariant index = object.property(kind_property);
    if (!index.isValid()) {
        return std::nullopt;
    }
    return std::size_t(index.toULongLong());
}

}  // namespace yarvo
