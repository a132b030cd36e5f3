// The kind table: one entry an element kind, and the one place that knows
// what differs between kinds. The renderer, the runner, the accessibility
// factory and the monkey test read it; widgets never look at kinds, they are
// told what they need (child_layout.hpp's Placed). To add a kind: its element
// and builder, its widget class, its entry here, its look in the style.
#pragma once

#include <QScrollBar>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
#include "toolkit/element/element.hpp"

namespace yarvo {

using Elements = std::vector<const Element*>;

template <class Kind>
struct KindEntry;

// [SECTION] The defaults

// What an entry says unless it says otherwise: the widget is made with the
// context and takes its element by apply(kind); no children; as wide and as
// high as its content; no arrow stop, no layers, no modal; nothing to show
// the monkey test besides its place and nothing there to press.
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
    static constexpr bool arrow_stop = false;  // Up and Down in a column reach it
    static constexpr bool layered = false;     // its children are the window's layers
    static ModalWidget* modal(Widget&) { return nullptr; }
    static std::string shown(const Widget&) { return {}; }
    static std::vector<QWidget*> press_targets(Widget&) { return {}; }
};

// Made without the context: they paint nothing of the theme's and send nothing.
template <class WidgetClass, class AccessibleClass = void>
struct PlainEntry : Entry<WidgetClass, AccessibleClass> {
    static WidgetClass* make(const WidgetContext&) { return new WidgetClass; }
};

// A control: the monkey test presses it.
template <class WidgetClass, class AccessibleClass>
struct ControlEntry : Entry<WidgetClass, AccessibleClass> {
    static std::vector<QWidget*> press_targets(WidgetClass& widget) { return {&widget}; }
};

// [SECTION] The table

template <>
struct KindEntry<Text> : Entry<TextWidget, TextAccessible> {
    static constexpr std::string_view name = "text";
    static std::string shown(const TextWidget& widget);
};

template <>
struct KindEntry<Button> : ControlEntry<ButtonWidget, ButtonAccessible> {
    static constexpr std::string_view name = "button";
    static std::string shown(const ButtonWidget& widget);
};

template <>
struct KindEntry<RadioOption> : ControlEntry<RadioWidget, RadioAccessible> {
    static constexpr std::string_view name = "radio option";
    static constexpr bool arrow_stop = true;
    static std::string shown(const RadioWidget& widget);
};

template <>
struct KindEntry<ProgressBar> : Entry<ProgressWidget> {
    static constexpr std::string_view name = "progress bar";
    static Length width(const ProgressBar&) { return Length::fill(); }
    static std::string shown(const ProgressWidget& widget);
};

template <>
struct KindEntry<Space> : PlainEntry<SpaceWidget> {
    static constexpr std::string_view name = "space";
    static void apply(Widget&, const Space&) {}
    static Length width(const Space&) { return Length::fill(); }
};

// A filling row or column with a maximum width stops there, so an alignment
// can place it.
template <>
struct KindEntry<Row> : PlainEntry<RowWidget> {
    static constexpr std::string_view name = "row";
    static void apply(Widget& widget, const Row& row) { widget.apply(row.layout); }
    static Elements children(const Row& row);
    static Length width(const Row& row) { return row.layout.width; }
    static bool capped(const Row& row) { return row.layout.max_width.has_value(); }
};

template <>
struct KindEntry<Column> : PlainEntry<ColumnWidget> {
    static constexpr std::string_view name = "column";
    static void apply(Widget& widget, const Column& column) { widget.apply(column.layout); }
    static Elements children(const Column& column);
    static Length width(const Column& column) { return column.layout.width; }
    static bool capped(const Column& column) { return column.layout.max_width.has_value(); }
};

template <>
struct KindEntry<Container> : Entry<ContainerWidget> {
    static constexpr std::string_view name = "container";
    static Elements children(const Container& container) { return {&*container.child}; }
    static Length width(const Container& container) { return container.width; }
    static Length height(const Container& container) { return container.height; }
    static std::string shown(const ContainerWidget& widget);
};

template <>
struct KindEntry<Scrollable> : Entry<ScrollWidget> {
    static constexpr std::string_view name = "scrollable";
    static void apply(Widget&, const Scrollable&) {}
    static Elements children(const Scrollable& scrollable) { return {&*scrollable.child}; }
    static Length width(const Scrollable&) { return Length::fill(); }
    static Length height(const Scrollable&) { return Length::fill(); }
    static std::string shown(const ScrollWidget& widget);
    static std::vector<QWidget*> press_targets(ScrollWidget& widget) {
        return {widget.verticalScrollBar()};
    }
};

template <>
struct KindEntry<Image> : PlainEntry<ImageWidget> {
    static constexpr std::string_view name = "image";
    static Length width(const Image& image) { return Length::fixed(image.width); }
    static std::string shown(const ImageWidget& widget);
};

template <>
struct KindEntry<Stack> : PlainEntry<StackWidget> {
    static constexpr std::string_view name = "stack";
    static void apply(Widget&, const Stack&) {}
    static Elements children(const Stack& stack);
    static Length width(const Stack&) { return Length::fill(); }
    static Length height(const Stack&) { return Length::fill(); }
    static constexpr bool layered = true;
};

template <>
struct KindEntry<Modal> : Entry<ModalWidget, ModalAccessible> {
    static constexpr std::string_view name = "modal";
    static void apply(Widget& widget, const Modal& modal);
    static Elements children(const Modal& modal) { return {&*modal.box}; }
    static Length width(const Modal&) { return Length::fill(); }
    static Length height(const Modal&) { return Length::fill(); }
    static ModalWidget* modal(ModalWidget& widget) { return &widget; }
    static std::vector<QWidget*> press_targets(ModalWidget& widget) { return {widget.box()}; }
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
// The modal layer that widget, made for element, is; null when it is none.
ModalWidget* modal_of(QWidget& widget, const Element& element);

// The kind whose widget widget is, when it is one made by make_widget.
std::optional<std::string_view> kind_name_of(const QWidget& widget);
// What the widget shows besides its kind and place, for comparing screens.
std::string shown_of(const QWidget& widget);
// Where a press works a control of the widget: itself, its scroll bar, its box.
std::vector<QWidget*> press_targets_of(QWidget& widget);

// Calls visit(std::type_identity<Kind>{}) for every kind, in ElementKind's order.
template <class Visit>
void for_each_kind(Visit visit) {
    [&]<class... Kinds>(std::variant<Kinds...>*) {
        (visit(std::type_identity<Kinds>{}), ...);
    }(static_cast<ElementKind*>(nullptr));
}

// The kind a widget was made for, as ElementKind's index; none for others.
std::optional<std::size_t> kind_index_of(const QObject& object);

}  // namespace yarvo
