// Owns the one test state for the life of the window: applies the events of
// each batch of input in order, then sets the title if it changed and rebuilds
// the screen once.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testflow/test_state.hpp"
#include "toolkit/widgets/widget_context.hpp"
#include "toolkit/element/element.hpp"

namespace yarvo {

class KeyboardFocus;
class ModalWidget;
class Renderer;
class StackWidget;

// The operations the program hands to the toolkit, which never looks inside
// the state itself.
struct Program {
    std::function<TestState()> create_state;
    std::function<void(TestState&, const TestEvent&)> update;
    std::function<Element(const TestState&)> view;
    std::function<std::string(const TestState&)> title;
    // Whether two states show the same screen: a press is meant for one screen.
    std::function<bool(const TestState&, const TestState&)> same_screen;
};

class Runner : public QObject {
public:
    Runner(Program program, Theme theme);
    ~Runner() override;

    QWidget& window() { return *window_; }
    const TestState& state() const { return state_; }

private:
    void send(const TestEvent& event);
    void apply_batch();
    void rebuild();
    void place_focus(ModalWidget* modal_before, bool new_screen);

    Program program_;
    TestState state_;
    std::unique_ptr<QWidget> window_;
    StackWidget* host_ = nullptr;
    KeyboardFocus* keyboard_focus_ = nullptr;  // the window's child
    std::unique_ptr<Renderer> renderer_;
    std::vector<TestEvent> pending_;
    std::string title_;
    std::optional<TestState> shown_;  // the state the screen on view was built from
};

}  // namespace yarvo
