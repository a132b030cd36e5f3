// The window driver with the presses and checks the widget tests use.
#pragma once

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "window_driver.hpp"

namespace yarvo::testing {

class ShownWindow : public WindowDriver {
public:
    using WindowDriver::WindowDriver;

    void press(QWidget* widget) {
        QTest::mousePress(widget, Qt::LeftButton, {}, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    void choose(AnswerValue value) {
        auto* radio = option(value);
        if (!radio) {
            ADD_FAILURE() << "no option of value " << value;
            return;
        }
        press(radio);
        settle();
    }

    void click(const std::string& label) {
        auto* target = button(label);
        ASSERT_NE(target, nullptr) << label;
        press(target);
        settle();
    }

    // Every wrapped text on screen got the height its lines need.
    void expect_nothing_cut_off() {
        for (auto* widget : shown<QWidget>()) {
            if (qobject_cast<TextWidget*>(widget) || qobject_cast<RadioWidget*>(widget)) {
                EXPECT_GE(widget->height(), widget->heightForWidth(widget->width()))
                    << "at position " << state().position;
            }
        }
    }
};

// The about panel's box, whose presses the modal layer keeps from its backdrop.
inline QWidget* guarded_box(ShownWindow& shown) {
    const auto modals = shown.shown<ModalWidget>();
    return modals.empty() ? nullptr : modals.front()->box();
}

}  // namespace yarvo::testing
