// One entry an element kind: the widget class that shows it, how that widget
// is made and updated, the kind's children, how it takes the width and the
// height its parent offers, and what assistive tools are told of it. The
// renderer, the layout, the accessibility factory and the monkey test's
// comparison read this table; a new kind is one entry and one widget class.
#pragma once

#include <QWidget>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/button_widget.hpp"
#include "toolkit/image_widget.hpp"
#include "toolkit/layout_widgets.hpp"
#include "toolkit/progress_widget.hpp"
#include "toolkit/radio_widget.hpp"
#include "toolkit/scroll_widget.hpp"
#include "toolkit/text_widget.hpp"
#include "ui/element.hpp"

namespace yarvo {

// Made in accessibility.cpp; void where Qt's own interface will do.
class TextAccessible;
class ButtonAccessible;
class RadioAccessible;
class ProgressAccessible;
class PanelAccessible;

using Children = std::vector<const Element*>;

template <class Kind>
struct KindEntry;

// [SECTION] The table

// What an entry says unless it says otherwise: the widget is made with the
// context and updated by its apply(kind); no children; as wide and as high as
// its content.
template <class WidgetClass, class AccessibleClass = void>
struct Entry {
    using Widget = WidgetClass;
    using Accessible = AccessibleClass;
    static Widget* make(const WidgetContext& context) { return new Widget(context); }
    static void update(Widget& widget, const auto& kind) { widget.apply(kind); }
    static Children children(const auto&) { return {}; }
    static Length width(const auto&) { return Length::fit(); }
    static Length height(const auto&) { return Length::fit(); }
};

// Made without the context: they paint nothing of the theme's and raise nothing.
template <class WidgetClass, class AccessibleClass = void>
struct PlainEntry : Entry<WidgetClass, AccessibleClass> {
    static WidgetClass* make(const WidgetContext&) { return new WidgetClass; }
};

template <>
struct KindEntry<Text> : Entry<TextWidget, TextAccessible> {
    static constexpr std::string_view name = "text";
};

template <>
struct KindEntry<Button> : Entry<ButtonWidget, ButtonAccessible> {
    static constexpr std::string_view name = "button";
};

template <>
struct KindEntry<RadioOption> : Entry<RadioWidget, RadioAccessible> {
    static constexpr std::string_view name = "radio option";
};

template <>
struct KindEntry<ProgressBar> : Entry<ProgressWidget, ProgressAccessible> {
    static constexpr std::string_view name = "progress bar";
    static Length width(const ProgressBar&) { return Length::fill(); }
};

template <>
struct KindEntry<Space> : PlainEntry<SpaceWidget> {
    static constexpr std::string_view name = "space";
    static void update(Widget&, const Space&) {}
    static Length width(const Space&) { return Length::fill(); }
};

template <>
struct KindEntry<Row> : PlainEntry<RowWidget> {
    static constexpr std::string_view name = "row";
    static void update(Widget& widget, const Row& row) { widget.apply(row.layout); }
    static Children children(const Row& row);
    static Length width(const Row& row) { return row.layout.width; }
};

template <>
struct KindEntry<Column> : PlainEntry<ColumnWidget> {
    static constexpr std::string_view name = "column";
    static void update(Widget& widget, const Column& column) { widget.apply(column.layout); }
    static Children children(const Column& column);
    static Length width(const Column& column) { return column.layout.width; }
};

template <>
struct KindEntry<Container> : Entry<ContainerWidget> {
    static constexpr std::string_view name = "container";
    static Children children(const Container& container) { return {&*container.child}; }
    static Length width(const Container& container) { return container.width; }
    static Length height(const Container& container) { return container.height; }
};

template <>
struct KindEntry<Scrollable> : Entry<ScrollWidget> {
    static constexpr std::string_view name = "scrollable";
    static void update(Widget&, const Scrollable&) {}
    static Children children(const Scrollable& scrollable) { return {&*scrollable.child}; }
    static Length width(const Scrollable&) { return Length::fill(); }
    static Length height(const Scrollable&) { return Length::fill(); }
};

template <>
struct KindEntry<Image> : PlainEntry<ImageWidget> {
    static constexpr std::string_view name = "image";
    static Length width(const Image& image) { return Length::fixed(image.width); }
};

template <>
struct KindEntry<Stack> : PlainEntry<StackWidget> {
    static constexpr std::string_view name = "stack";
    static void update(Widget&, const Stack&) {}
    static Children children(const Stack& stack);
    static Length width(const Stack&) { return Length::fill(); }
    static Length height(const Stack&) { return Length::fill(); }
};

// The press area and guard are sized as their child is, so a parent places
// the pair as it would the child.
template <>
struct KindEntry<PressArea> : Entry<PressAreaWidget> {
    static constexpr std::string_view name = "press area";
    static Children children(const PressArea& area) { return {&*area.child}; }
    static Length width(const PressArea& area);
    static Length height(const PressArea& area);
};

template <>
struct KindEntry<PressGuard> : PlainEntry<PressGuardWidget, PanelAccessible> {
    static constexpr std::string_view name = "press guard";
    static void update(Widget&, const PressGuard&) {}
    static Children children(const PressGuard& guard) { return {&*guard.child}; }
    static Length width(const PressGuard& guard);
    static Length height(const PressGuard& guard);
};

// [SECTION] Read by kind

QWidget* make_widget(const Element& element, const WidgetContext& context);
// The widget was made for the element's kind.
void update_widget(QWidget& widget, const Element& element);
Children children_of(const Element& element);
// How an element takes the width and the height its parent offers.
Length width_of(const Element& element);
Length height_of(const Element& element);

// Calls visit(std::type_identity<Kind>{}) for every kind, in ElementKind's order.
template <class Visit>
void for_each_kind(Visit visit) {
    [&]<class... Kinds>(std::variant<Kinds...>*) {
        (visit(std::type_identity<Kinds>{}), ...);
    }(static_cast<ElementKind*>(nullptr));
}

// The kind whose widget widget is, by its class name; none for Qt's own parts.
std::optional<std::string_view> kind_name_of(const QWidget& widget);

}  // namespace yarvo
