#include "toolkit/reconcile/kinds.hpp"

#include <QVariant>
#include <sstream>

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

// Calls visit(std::type_identity<Kind>{}) for the kind of that index.
template <class Visit>
void with_kind(std::size_t index, Visit visit) {
    std::size_t at = 0;
    for_each_kind([&]<class Kind>(std::type_identity<Kind> kind) {
        if (at++ == index) visit(kind);
    });
}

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

std::string KindEntry<Text>::shown(const TextWidget& widget) {
    std::ostringstream out;
    const Text& text = widget.text();
    out << " size " << text.size << " role " << int(text.role) << " \"" << text.content << '"';
    return out.str();
}
std::string KindEntry<Button>::shown(const ButtonWidget& widget) {
    std::ostringstream out;
    const Button& b = widget.button();
    out << " look " << int(b.look) << " event " << b.event.index() << " size " << b.label.size
        << " \"" << b.label.content << '"';
    return out.str();
}
std::string KindEntry<RadioOption>::shown(const RadioWidget& widget) {
    std::ostringstream out;
    const RadioOption& o = widget.option();
    out << " value " << o.value << " selected " << o.selected << " \"" << o.label << '"';
    return out.str();
}
std::string KindEntry<ProgressBar>::shown(const ProgressWidget& widget) {
    std::ostringstream out;
    const ProgressBar& bar = widget.bar();
    out << " value " << bar.value << " of " << bar.minimum << '-' << bar.maximum;
    return out.str();
}
std::string KindEntry<Container>::shown(const ContainerWidget& widget) {
    return " look " + std::to_string(int(widget.look()));
}
std::string KindEntry<Scrollable>::shown(const ScrollWidget& widget) {
    std::ostringstream out;
    const QScrollBar* bar = widget.verticalScrollBar();
    out << " bar " << bar->isVisible() << " range " << bar->maximum();
    return out.str();
}
std::string KindEntry<Image>::shown(const ImageWidget& widget) {
    std::ostringstream out;
    out << " \"" << widget.image().path << "\" width " << widget.image().width;
    return out.str();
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

ModalWidget* modal_of(QWidget& widget, const Element& element) {
    return std::visit(
        [&](const auto& kind) {
            using Entry = EntryOf<decltype(kind)>;
            return Entry::modal(static_cast<typename Entry::Widget&>(widget));
        },
        element.kind);
}

std::optional<std::size_t> kind_index_of(const QObject& object) {
    const QVariant index = object.property(kind_property);
    if (!index.isValid()) {
        return std::nullopt;
    }
    return std::size_t(index.toULongLong());
}

std::optional<std::string_view> kind_name_of(const QWidget& widget) {
    std::optional<std::string_view> name;
    if (const auto index = kind_index_of(widget)) {
        with_kind(*index,
                  [&]<class Kind>(std::type_identity<Kind>) { name = KindEntry<Kind>::name; });
    }
    return name;
}

std::string shown_of(const QWidget& widget) {
    std::string shown;
    if (const auto index = kind_index_of(widget)) {
        with_kind(*index, [&]<class Kind>(std::type_identity<Kind>) {
            using Entry = KindEntry<Kind>;
            shown = Entry::shown(static_cast<const typename Entry::Widget&>(widget));
        });
    }
    return shown;
}

std::vector<QWidget*> press_targets_of(QWidget& widget) {
    std::vector<QWidget*> targets;
    if (const auto index = kind_index_of(widget)) {
        with_kind(*index, [&]<class Kind>(std::type_identity<Kind>) {
            using Entry = KindEntry<Kind>;
            targets = Entry::press_targets(static_cast<typename Entry::Widget&>(widget));
        });
    }
    return targets;
}

}  // namespace yarvo
