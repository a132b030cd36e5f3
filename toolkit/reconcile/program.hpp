// What a program hands the toolkit: its state and the operations on it. The
// toolkit holds the state and never looks inside it.
#pragma once

#include <functional>
#include <string>

#include "toolkit/element/element.hpp"
#include "toolkit/element/menu_words.hpp"

class QWidget;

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
    // The words of a selectable text's own menu entries.
    TextMenuWords menu_words;
    // Optional: what a message does outside the state (a file, the clipboard,
    // a dialog over window), run after update has applied it, so that update
    // stays a function of the state and the message alone.
    std::function<void(const State&, const Message&, QWidget& window)> effect;
};

}  // namespace yarvo
