// A toy program's real window under the offscreen platform, with the keys,
// presses and look-ups the toolkit's tests use.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "settle.hpp"
#include "toolkit/reconcile/runner.hpp"
#include "toolkit/widgets/button_widget.hpp"
#include "toolkit/widgets/radio_widget.hpp"

namespace yarvo::testing {

template <class State, class Message, class Screen>
class ToyWindow {
public:
    explicit ToyWindow(Program<State, Message, Screen> program, QSize size = {400, 300},
                       Theme theme = Theme::Light)
        : runner_(std::move(program), theme) {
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
        std::vector<Widget*> found;
        for (auto* widget : window().template findChildren<Widget*>()) {
            if (widget->isVisibleTo(&window())) found.push_back(widget);
        }
        std::sort(found.begin(), found.end(), [&](QWidget* a, QWidget* b) {
            return a->mapTo(&window(), QPoint()).y() < b->mapTo(&window(), QPoint()).y();
        });
        return found;
    }

    // The control of that label: a button's or an option's.
    QWidget* control(const std::string& label) {
        for (auto* button : shown<ButtonWidget>()) {
            if (button->button().label.content == label) return button;
        }
        for (auto* radio : shown<RadioWidget>()) {
            if (radio->option().label == label) return radio;
        }
        ADD_FAILURE() << "no control " << label;
        return nullptr;
    }

    // The label of what has the focus.
    std::string focused() {
        QWidget* widget = QApplication::focusWidget();
        if (auto* radio = qobject_cast<RadioWidget*>(widget)) return radio->option().label;
        if (auto* button = qobject_cast<ButtonWidget*>(widget)) {
            return button->button().label.content;
        }
        return widget ? "another widget" : "nothing";
    }

private:
    Runner<State, Message, Screen> runner_;
};

}  // namespace yarvo::testing
