// The controls' builders, typed on the program's message. An element's event
// is erased and would take any value, which the runner then drops without a
// word when it is not the program's Message; built here, a value that is no
// Message (nor converts to one, as a variant's alternative does) is a compile
// error where the control is built.
#pragma once

#include <string>
#include <utility>

#include "toolkit/element/element.hpp"
#include "toolkit/element/event.hpp"

namespace kit {

// A program names it once, as an object of its own:
//   inline constexpr Controls<CounterMessage> controls{};
//   controls.button(text("Add"), Add{})
template <class Message>
struct Controls {
    // What a control built by hand carries (an element's event field).
    static Event event(Message message) { return Event::of<Message>(std::move(message)); }

    // Sends message when a press on it is released over it.
    static Button button(Text label, Message message, Padding padding = {},
                         ButtonLook look = ButtonLook::Primary) {
        return {std::move(label), padding, look, event(std::move(message))};
    }

    // Sends message at a press, marked or not; description is for assistive tools.
    static RadioOption option(std::string label, bool selected, Message message,
                              std::string description = {}) {
        return {std::move(label), selected, event(std::move(message)), std::move(description)};
    }

    // Sends dismiss at a press on its backdrop or at Escape.
    static Modal modal(Child box, Message dismiss, Padding margin = {}) {
        return {std::move(box), event(std::move(dismiss)), margin};
    }

    // Sends message from its menu entry, or at its shortcut (Qt's portable key
    // text, such as "Ctrl+S"; none when empty) while its container is on screen.
    static Command command(std::string label, Message message, std::string shortcut = {}) {
        return {std::move(label), std::move(shortcut), event(std::move(message))};
    }
};

}  // namespace kit
