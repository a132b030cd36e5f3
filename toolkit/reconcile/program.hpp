// What a program hands the toolkit: its state and the operations on it. The
// toolkit holds the state and never looks inside it.
#pragma once

#include <functional>
#include <string>

#include "toolkit/element/element.hpp"

namespace yarvo {

// State: the program's one record. Message: what its controls send (their
// elements' events hold it; an event holding anything else reaches no
// update). Screen: what of the state makes the screen on view, compared with
// ==: a press is meant for the screen it landed on.
template <class State, class Message, class Screen>
struct Program {
    std::function<State()> create_state;
    std::function<void(State&, const Message&)> update;
    std::function<Element(const State&)> view;
    std::function<std::string(const State&)> title;
    std::function<Screen(const State&)> screen;
};

}  // namespace yarvo
