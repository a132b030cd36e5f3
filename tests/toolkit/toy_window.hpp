// A toy program's real window under the offscreen platform, with the keys,
// presses and look-ups the toolkit's tests use.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "settle.hpp"
#include "toolkit/reconcile/runner.hpp"
#include "window_queries.hpp"

namespace kit::testing {

// The toolkit tests' own looks: their palettes, and the toolkit's default sizes.
inline const Style light_toy{
    .palette = {.background = {1, 1, 1}, .text = {0.1, 0.1, 0.1}, .primary = {0.1, 0.5, 0.3}}};
inline const Style dark_toy{.palette = {.background = {0.1, 0.1, 0.12},
                                        .text = {0.85, 0.85, 0.85},
                                        .primary = {0.1, 0.5, 0.3}}};

template <class State, class Message, class Screen>
class ToyWindow {
public:
    explicit ToyWindow(Program<State, Message, Screen> program, QSize size = {400, 300},
                       const Style& style = light_toy)
        : runner_(std::move(program), style) {
        window().resize(size);
        window().show();
        // Keys go to the active window's focus.
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
        settle();
    }

    QWidget& window() { return runner_.window(); }
    const State& state() const { return runner_.state(); }

    // A key at the focus, as the window system gives it.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the focus";
        if (repeat) {
            QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(target, &event);
        } else {
            QTest::keyClick(target, key, modifiers);
        }
        settle();
    }

    void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(widget, button, {}, widget->rect().center());
        settle();
    }

    // The widgets of a class on screen, from top to bottom.
    template <class Widget>
    std::vector<Widget*> shown() {
        return testing::shown<Widget>(window());
    }

    // The control of that name, as a screen reader hears it.
    QWidget* control(const std::string& name) {
        QWidget* found = testing::control(window(), name);
        if (!found) ADD_FAILURE() << "no control " << name;
        return found;
    }

    std::string focused() { return testing::focused(); }

private:
    Runner<State, Message, Screen> runner_;
};

}  // namespace kit::testing
