// The element tree: plain, comparable values that describe a whole window.
// Elements carry the event a control sends (event.hpp), never a callback.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "toolkit/element/event.hpp"
#include "toolkit/style/style.hpp"

namespace kit {

struct Element;
struct Text;
struct Button;
struct RadioOption;
struct ProgressBar;
struct Space;
struct Row;
struct Column;
struct Container;
struct Scrollable;
struct Image;
struct Stack;
struct Modal;

using ElementKind = std::variant<Text, Button, RadioOption, ProgressBar, Space, Row, Column,
                                 Container, Scrollable, Image, Stack, Modal>;

template <class T, class Variant>
struct is_alternative_of : std::false_type {};
template <class T, class... Alternatives>
struct is_alternative_of<T, std::variant<Alternatives...>>
    : std::bool_constant<(std::is_same_v<T, Alternatives> || ...)> {};

template <class Kind>
concept ElementKindValue = is_alternative_of<std::remove_cvref_t<Kind>, ElementKind>::value;

// A single child held by value (deep copy, deep comparison).
class Child {
public:
    Child(Element element);
    template <ElementKindValue Kind>
    Child(Kind&& kind);
    Child(const Child& other);
    Child(Child&&) noexcept = default;
    Child& operator=(const Child& other);
    Child& operator=(Child&&) noexcept = default;
    ~Child();

    const Element& operator*() const { return *element_; }
    const Element* operator->() const { return element_.get(); }

    friend bool operator==(const Child& a, const Child& b);

private:
    std::unique_ptr<Element> element_;
};

enum class Alignment { Start, Center };

// How much of the offered space an element takes along one direction.
struct Length {
    enum class Kind { Fit, Fill, Fixed };
    Kind kind = Kind::Fit;
    double pixels = 0;  // Fixed only

    static Length fit() { return {}; }
    static Length fill() { return {Kind::Fill, 0}; }
    static Length fixed(double pixels) { return {Kind::Fixed, pixels}; }

    friend bool operator==(const Length&, const Length&) = default;
};

struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static Padding all(double p) { return {p, p, p, p}; }
    static Padding symmetric(double vertical, double horizontal) {
        return {vertical, horizontal, vertical, horizontal};
    }

    friend bool operator==(const Padding&, const Padding&) = default;
};

// [SECTION] Kinds

// What assistive tools are told a text is.
enum class TextRole { Body, Heading };

// Wraps within the width it is given; lines the style's line height × size apart.
struct Text {
    std::string content;
    std::optional<double> size;  // none: the application's default text size
    bool selectable = false;     // by the mouse, for copying
    TextRole role = TextRole::Body;

    friend bool operator==(const Text&, const Text&) = default;
};

// Sends its event when a press on it is released over it.
struct Button {
    Text label;
    Padding padding;
    ButtonLook look = ButtonLook::Primary;
    Event event;

    friend bool operator==(const Button&, const Button&) = default;
};

// Sends its event as soon as it is pressed anywhere, marked or not.
struct RadioOption {
    std::string label;
    bool selected = false;
    Event event;
    std::string description;  // what it answers, for assistive tools

    friend bool operator==(const RadioOption&, const RadioOption&) = default;
};

// As high as the style's progress_height.
struct ProgressBar {
    double minimum = 0;
    double maximum = 1;
    double value = 0;

    friend bool operator==(const ProgressBar&, const ProgressBar&) = default;
};

// Takes the free width of a row, shared equally with other spaces.
struct Space {
    friend bool operator==(const Space&, const Space&) = default;
};

// Shared by rows and columns.
struct Layout {
    Padding padding;
    double spacing = 0;
    Alignment align = Alignment::Start;  // of children across the main direction
    Length width = Length::fit();
    std::optional<double> max_width;

    friend bool operator==(const Layout&, const Layout&) = default;
};

struct Row {
    std::vector<Element> children;
    Layout layout;

    friend bool operator==(const Row&, const Row&);
};

struct Column {
    std::vector<Element> children;
    Layout layout;

    friend bool operator==(const Column&, const Column&);
};

enum class ContainerLook { Plain, Box };

// A command the program offers where a container is on screen: an entry of the
// container's menu, and of the menus of the selectable texts inside it.
struct Command {
    std::string label;
    // Works it from anywhere in the window while the container is on screen
    // and not beneath a modal layer: Qt's portable key text ("Ctrl+S"), or none.
    std::string shortcut;
    Event event;

    friend bool operator==(const Command&, const Command&) = default;
};

struct Container {
    Child child;
    Length width = Length::fit();
    Length height = Length::fit();
    Alignment align_x = Alignment::Start;
    Alignment align_y = Alignment::Start;
    Padding padding;
    ContainerLook look = ContainerLook::Plain;
    std::vector<Command> commands;

    friend bool operator==(const Container&, const Container&) = default;
};

// Scrolls its child vertically when the child is taller than the area.
struct Scrollable {
    Child child;

    friend bool operator==(const Scrollable&, const Scrollable&) = default;
};

// A picture from a file, at a fixed width and the file's aspect ratio. An
// empty path or an unreadable file shows nothing.
struct Image {
    std::string path;
    double width = 0;

    friend bool operator==(const Image&, const Image&) = default;
};

// Layers, first at the bottom; presses go to the top layer first.
struct Stack {
    std::vector<Element> layers;

    friend bool operator==(const Stack&, const Stack&);
};

// A box laid over the layers beneath it, centred on a dimmed backdrop. A
// primary press on the backdrop or Escape sends dismiss; presses inside the box
// stay in it; Tab stays inside; assistive tools hear of a dialog named by the
// box's first heading.
struct Modal {
    Child box;
    Event dismiss;
    Padding margin;  // least room between the box and the window's edges

    friend bool operator==(const Modal&, const Modal&) = default;
};

struct Element {
    ElementKind kind;

    template <ElementKindValue Kind>
    Element(Kind&& k) : kind(std::forward<Kind>(k)) {}

    template <class Kind>
    bool is() const {
        return std::holds_alternative<Kind>(kind);
    }
    template <class Kind>
    const Kind& as() const {
        return std::get<Kind>(kind);
    }

    friend bool operator==(const Element&, const Element&) = default;
};

template <ElementKindValue Kind>
Child::Child(Kind&& kind) : Child(Element(std::forward<Kind>(kind))) {}

// [SECTION] Builders

inline Text text(std::string content, std::optional<double> size = {}) {
    return {std::move(content), size};
}
// The heading of a screen or a panel.
inline Text heading(std::string content, double size) {
    return {std::move(content), size, false, TextRole::Heading};
}
// Read-only text that the mouse can select and copy.
inline Text selectable_text(std::string content, std::optional<double> size = {}) {
    return {std::move(content), size, true};
}
inline Space space() {
    return {};
}
inline Row row(std::vector<Element> children, Layout layout = {}) {
    return {std::move(children), std::move(layout)};
}
inline Column column(std::vector<Element> children, Layout layout = {}) {
    return {std::move(children), std::move(layout)};
}

}  // namespace kit
