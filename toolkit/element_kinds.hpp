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

template <>
struct KindEntry<Text> {
    static constexpr std::string_view name = "text";
    using Widget = TextWidget;
    using Accessible = TextAccessible;
    static Widget* make(const WidgetContext& context) { return new Widget(context); }
    static void update(Widget& widget, const Text& text) { widget.apply(text); }
    static Children children(const Text&) { return {}; }
    static Length width(const Text&) { return Length::fit(); }
    static Length height(const Text&) { return Length::fit(); }
};

template <>
struct KindEntry<Button> {
    static constexpr std::string_view name = "button";
    using Widget = ButtonWidget;
    using Accessible = ButtonAccessible;
    static Widget* make(const WidgetContext& context) { return new Widget(context); }
    static void update(Widget& widget, const Button& button) { widget.apply(button); }
    static Children children(const Button&) { return {}; }
    static Length width(const Button&) { return Length::fit(); }
    static Length height(const Button&) { return Length::fit(); }
};

template <>
struct KindEntry<RadioOption> {
    static constexpr std::string_view name = "radio option";
    using Widget = RadioWidget;
    using Accessible = RadioAccessible;
    static Widget* make(const WidgetContext& context) { return new Widget(context); }
    static void update(Widget& widget, const RadioOption& option) { widget.apply(option); }
    static Children children(const RadioOption&) { return {}; }
    static Length width(const RadioOption&) { return Length::fit(); }
    static Length height(const RadioOption&) { return Length::fit(); }
};

template <>
struct KindEntry<ProgressBar> {
    static constexpr std::string_view name = "progress bar";
    using Widget = ProgressWidget;
    using Accessible = ProgressAccessible;
    static Widget* make(const WidgetContext& context) { return new Widget(context); }
    static void update(Widget& widget, const ProgressBar& bar) { widget.apply(bar); }
    static Children children(const ProgressBar&) { return {}; }
    static Length width(const ProgressBar&) { return Length::fill(); }
    static Length height(const ProgressBar&) { return Length::fit(); }
};

template <>
struct KindEntry<Space> {
    static constexpr std::string_view name = "space";
    using Widget = SpaceWidget;
    using Accessible = void;
    static Widget* make(const WidgetContext&) { return new Widget; }
    static void update(Widget&, const Space&) {}
    static Children children(const Space&) { return {}; }
    static Length width(const Space&) { return Length::fill(); }
    static Length height(const Space&) { return Length::fit(); }
};

template <>
struct KindEntry<Row> {
    static constexpr std::string_view name = "row";
    using Widget = RowWidget;
    using Accessible = void;
    static Widget* make(const WidgetContext&) { return new Widget; }
    static void update(Widget& widget, const Row& row) { widget.apply(row.layout); }
    static Children children(const Row& row);
    static Length width(const Row& row) { return row.layout.width; }
    static Length height(const Row&) { return Length::fit(); }
};

template <>
struct KindEntry<Column> {
    static constexpr std::string_view name = "column";
    using Widget = ColumnWidget;
    using Accessible = void;
    static Widget* make(const WidgetContext&) { return new Widget; }
    static void update(Widget& widget, const Column& column) { widget.apply(column.layout); }
    static Children children(const Column& column);
    static Length width(const Column& column) { return column.layout.width; }
    static Length height(const Column&) { return Length::fit(); }
};

template <>
struct KindEntry<Container> {
    static constexpr std::string_view name = "container";
    using Widget = ContainerWidget;
    using Accessible = void;
    static Widget* make(const WidgetContext& context) { return new Widget(context); }
    static void update(Widget& widget, const Container& container) { widget.apply(container); }
    static Children children(const Container& container) { return {&*container.child}; }
    static Length width(const Container& container) { return container.width; }
    static Length height(const Container& container) { return container.height; }
};

template <>
struct KindEntry<Scrollable> {
    static constexpr std::string_view name = "scrollable";
    using Widget = ScrollWidget;
    using Accessible = void;
    static Widget* make(const WidgetContext& context) { return new Widget(context); }
    static void update(Widget&, const Scrollable&) {}
    static Children children(const Scrollable& scrollable) { return {&*scrollable.child}; }
    static Length width(const Scrollable&) { return Length::fill(); }
    static Length height(const Scrollable&) { return Length::fill(); }
};

template <>
struct KindEntry<Image> {
    static constexpr std::string_view name = "image";
    using Widget = ImageWidget;
    using Accessible = void;
    static Widget* make(const WidgetContext&) { return new Widget; }
    static void update(Widget& widget, const Image& image) { widget.apply(image); }
    static Children children(const Image&) { return {}; }
    static Length width(const Image& image) { return Length::fixed(image.width); }
    static Length height(const Image&) { return Length::fit(); }
};

template <>
struct KindEntry<Stack> {
    static constexpr std::string_view name = "stack";
    using Widget = StackWidget;
    using Accessible = void;
    static Widget* make(const WidgetContext&) { return new Widget; }
    static void update(Widget&, const Stack&) {}
    static Children children(const Stack& stack);
    static Length width(const Stack&) { return Length::fill(); }
    static Length height(const Stack&) { return Length::fill(); }
};

// Sized as its child is, so a parent places the pair as it would the child.
template <>
struct KindEntry<PressArea> {
    static constexpr std::string_view name = "press area";
    using Widget = PressAreaWidget;
    using Accessible = void;
    static Widget* make(const WidgetContext& context) { return new Widget(context); }
    static void update(Widget& widget, const PressArea& area) { widget.apply(area); }
    static Children children(const PressArea& area) { return {&*area.child}; }
    static Length width(const PressArea& area);
    static Length height(const PressArea& area);
};

template <>
struct KindEntry<PressGuard> {
    static constexpr std::string_view name = "press guard";
    using Widget = PressGuardWidget;
    using Accessible = PanelAccessible;
    static Widget* make(const WidgetContext&) { return new Widget; }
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
