// The kind table: one entry an element kind, and the one place that knows
// what differs between kinds. The renderer and the accessibility factory read
// it; widgets never look at kinds, they are told what they need
// (child_layout.hpp's Placed). To add a kind: its element and builder, its
// widget class, its entry here, its look in the style.
#pragma once

#include <QWidget>
#include <variant>
#include <vector>

#include "toolkit/element/element.hpp"
#include "toolkit/widgets/button_widget.hpp"
#include "toolkit/widgets/column_widget.hpp"
#include "toolkit/widgets/container_widget.hpp"
#include "toolkit/widgets/image_widget.hpp"
#include "toolkit/widgets/modal_widget.hpp"
#include "toolkit/widgets/progress_widget.hpp"
#include "toolkit/widgets/radio_widget.hpp"
#include "toolkit/widgets/row_widget.hpp"
#include "toolkit/widgets/scroll_widget.hpp"
#include "toolkit/widgets/space_widget.hpp"
#include "toolkit/widgets/stack_widget.hpp"
#include "toolkit/widgets/text_widget.hpp"

namespace kit {

using Elements = std::vector<const Element*>;

template <class Kind>
struct KindEntry;

// [SECTION] The defaults

// What an entry says unless it says otherwise: the widget is made with the
// context and takes its element by apply(kind); no children; as wide and as
// high as its content; no arrow stop, no layers, not modal.
template <class WidgetClass, class AccessibleClass = void>
struct Entry {
    using Widget = WidgetClass;
    // Its accessible interface, or void where Qt's own will do.
    using Accessible = AccessibleClass;
    static Widget* make(const WidgetContext& context) { return new Widget(context); }
    static void apply(Widget& widget, const auto& kind) { widget.apply(kind); }
    static Elements children(const auto&) { return {}; }
    static Length width(const auto&) { return Length::fit(); }
    static Length height(const auto&) { return Length::fit(); }
    static bool capped(const auto&) { return false; }
    static constexpr bool arrow_stop = false;   // Up and Down in a column reach it
    static constexpr bool layered = false;      // its children are the window's layers
    static constexpr bool modal_layer = false;  // the widget is a layer over the screen
};

// Made without the context: they paint nothing of the look's and send nothing.
template <class WidgetClass, class AccessibleClass = void>
struct PlainEntry : Entry<WidgetClass, AccessibleClass> {
    static WidgetClass* make(const WidgetContext&) { return new WidgetClass; }
};

template <class Items>
Elements pointers_to(const Items& items) {
    Elements elements;
    for (const auto& item : items) elements.push_back(&item);
    return elements;
}

// A row or a column: children one after another with a layout. A filling
// one with a maximum width stops there, so an alignment can place it.
template <class Linear, class WidgetClass>
struct LinearEntry : PlainEntry<WidgetClass> {
    static void apply(WidgetClass& widget, const Linear& linear) { widget.apply(linear.layout); }
    static Elements children(const Linear& linear) { return pointers_to(linear.children); }
    static Length width(const Linear& linear) { return linear.layout.width; }
    static bool capped(const Linear& linear) { return linear.layout.max_width.has_value(); }
};

// [SECTION] The table

template <>
struct KindEntry<Text> : Entry<TextWidget, TextAccessible> {};

template <>
struct KindEntry<Button> : Entry<ButtonWidget, ButtonAccessible> {};

template <>
struct KindEntry<RadioOption> : Entry<RadioWidget, RadioAccessible> {
    static constexpr bool arrow_stop = true;
};

template <>
struct KindEntry<ProgressBar> : Entry<ProgressWidget> {
    static Length width(const ProgressBar&) { return Length::fill(); }
};

template <>
struct KindEntry<Space> : PlainEntry<SpaceWidget> {
    static void apply(Widget&, const Space&) {}
    static Length width(const Space&) { return Length::fill(); }
};

template <>
struct KindEntry<Row> : LinearEntry<Row, RowWidget> {};

template <>
struct KindEntry<Column> : LinearEntry<Column, ColumnWidget> {};

template <>
struct KindEntry<Container> : Entry<ContainerWidget> {
    static Elements children(const Container& container) { return {&*container.child}; }
    static Length width(const Container& container) { return container.width; }
    static Length height(const Container& container) { return container.height; }
};

template <>
struct KindEntry<Scrollable> : Entry<ScrollWidget> {
    static void apply(Widget&, const Scrollable&) {}
    static Elements children(const Scrollable& scrollable) { return {&*scrollable.child}; }
    static Length width(const Scrollable&) { return Length::fill(); }
    static Length height(const Scrollable&) { return Length::fill(); }
};

template <>
struct KindEntry<Image> : PlainEntry<ImageWidget> {
    static Length width(const Image& image) { return Length::fixed(image.width); }
};

template <>
struct KindEntry<Stack> : PlainEntry<StackWidget> {
    static void apply(Widget&, const Stack&) {}
    static Elements children(const Stack& stack) { return pointers_to(stack.layers); }
    static Length width(const Stack&) { return Length::fill(); }
    static Length height(const Stack&) { return Length::fill(); }
    static constexpr bool layered = true;
};

template <>
struct KindEntry<Modal> : Entry<ModalWidget, ModalAccessible> {
    static void apply(Widget& widget, const Modal& modal);
    static Elements children(const Modal& modal) { return {&*modal.box}; }
    static Length width(const Modal&) { return Length::fill(); }
    static Length height(const Modal&) { return Length::fill(); }
    static constexpr bool modal_layer = true;
};

// [SECTION] Read by kind

QWidget* make_widget(const Element& element, const WidgetContext& context);
// The widget was made for the element's kind.
void apply_element(QWidget& widget, const Element& element);
Elements children_of(const Element& element);
// The root's layers: a layered kind's children, or the root alone.
Elements layers_of(const Element& root);
// The children's widgets with what their kinds say of them, placed by the
// widget when its kind holds children.
void place_children(QWidget& widget, const Element& element, const std::vector<QWidget*>& widgets);
// Whether the element's widget is a layer over the screen.
bool is_modal(const Element& element);

// Calls visit(std::type_identity<Kind>{}) for every kind, in ElementKind's order.
template <class Visit>
void for_each_kind(Visit visit) {
    [&]<class... Kinds>(std::variant<Kinds...>*) {
        (visit(std::type_identity<Kinds>{}), ...);
    }(static_cast<ElementKind*>(nullptr));
}

}  // namespace kit
