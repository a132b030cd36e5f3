// What a program hands the toolkit: its state and the operations on it. The
// toolkit holds the state and never looks inside it.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "toolkit/element/element.hpp"
#include "toolkit/element/menu_words.hpp"

class QWidget;

namespace kit {

// One operation a program must give. It has no empty form, so a Program that
// leaves one out is a compile error where it is written, not a
// bad_function_call at the first rebuild.
template <class Signature>
class Operation : public std::function<Signature> {
public:
    Operation() = delete;
    template <class Callable>
    requires std::constructible_from<std::function<Signature>, Callable> Operation(
        Callable callable)
        : std::function<Signature>(std::move(callable)) {}
};

// State: the program's one record, which only update changes.
//
// Message: what its controls send, built by Controls<Message>
// (toolkit/element/controls.hpp), handed to update one at a time, in order.
//
// Screen: the key of the screen the state shows, compared with ==. It has two
// jobs. When an update changes it, the rest of that batch of input is dropped,
// since those presses were aimed at the screen just left; and the rebuilt
// window puts the focus on the new screen's first control. A change that keeps
// the key (a mark, a count, a layer over the screen) keeps the focus where it
// is. A page number, a step of a wizard or which record is open make good
// keys; the whole state does not, since every change would look like a new
// screen.
template <class State, class Message, class Screen>
struct Program {
    Operation<State()> create_state;
    Operation<void(State&, const Message&)> update;
    Operation<Element(const State&)> view;
    Operation<std::string(const State&)> title;  // the window's
    Operation<Screen(const State&)> screen;
    // The words of a selectable text's own menu entries.
    TextMenuWords menu_words;
    // Optional: what a message does outside the state (a file, the clipboard,
    // a dialog over window), run after update has applied it, so that update
    // stays a function of the state and the message alone.
    std::function<void(const State&, const Message&, QWidget& window)> effect;
};

}  // namespace kit
