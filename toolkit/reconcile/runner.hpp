// Owns a program's state for the life of its window: applies the events of
// each batch of input in order, then sets the title if it changed and rebuilds
// the screen once.
#pragma once

#include <QObject>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/element/element.hpp"
#include "toolkit/reconcile/program.hpp"

namespace kit {

class KeyboardFocus;
class Renderer;
class StackWidget;

// The Qt side of a running program, whatever its state: the window, the
// screen's widgets, the focus, and the queue of the events its controls send.
class RunnerBase : public QObject {
public:
    ~RunnerBase() override;
    QWidget& window() { return *window_; }

protected:
    RunnerBase(const Style& style, const TextMenuWords& menu_words);

    // Shows tree in the window; new_screen when it is another screen than the
    // one on view, which moves the focus to its first control.
    void show(Element tree, const std::string& title, bool new_screen);

private:
    // Applies the batch's events to the state in order, then shows the result.
    virtual void apply(const std::vector<Event>& batch) = 0;

    void send(const Event& event);
    void apply_pending();

    std::unique_ptr<QWidget> window_;
    StackWidget* host_ = nullptr;
    KeyboardFocus* keyboard_focus_ = nullptr;  // the window's child
    std::unique_ptr<Renderer> renderer_;
    std::vector<Event> pending_;
    std::string title_;
};

template <class State, class Message, class Screen>
class Runner final : public RunnerBase {
public:
    Runner(Program<State, Message, Screen> program, const Style& style)
        : RunnerBase(style, program.menu_words),
          program_(std::move(program)),
          state_(program_.create_state()) {
        rebuild();
    }

    const State& state() const { return state_; }

private:
    void apply(const std::vector<Event>& batch) override {
        for (const auto& event : batch) {
            if (const auto* message = event.template get<Message>()) {
                program_.update(state_, *message);
                if (program_.effect) {
                    program_.effect(state_, *message, window());
                }
            }
            // Later presses of this batch were aimed at the screen just left,
            // and could act on what the user has not seen.
            if (program_.screen(state_) != *shown_) {
                break;
            }
        }
        rebuild();
    }

    void rebuild() {
        auto screen = program_.screen(state_);
        const bool new_screen = !shown_ || screen != *shown_;
        shown_ = std::move(screen);
        show(program_.view(state_), program_.title(state_), new_screen);
    }

    Program<State, Message, Screen> program_;
    State state_;
    std::optional<Screen> shown_;  // the screen on view
};

}  // namespace kit
