// A real window of the program under the offscreen platform, with ways to find
// its controls and read its pixels: shared by the widget tests and the latency
// benchmark, so it asserts nothing itself.
#pragma once

#include <QApplication>
#include <QImage>
#include <random>
#include <string>
#include <vector>

#include "../core/fixtures.hpp"
#include "../toolkit/settle.hpp"
#include "../toolkit/window_queries.hpp"
#include "testflow/update.hpp"
#include "toolkit/reconcile/kinds.hpp"
#include "toolkit/reconcile/runner.hpp"
#include "ui/screens.hpp"
#include "ui/theme.hpp"

namespace yarvo {
using namespace kit;
}  // namespace yarvo
namespace yarvo::testing {
using namespace kit::testing;
}  // namespace yarvo::testing

namespace yarvo::testing {

using TestProgram = Program<TestState, TestEvent, ScreenKey>;
using TestRunner = Runner<TestState, TestEvent, ScreenKey>;

inline TestProgram seeded_program(std::uint64_t seed) {
    return {
        .create_state = [seed] { return seeded_state(seed); },
        .update = update,
        .view = build_screen,
        .title = window_title,
        .screen = screen_of,
        .menu_words = text_menu_words(),
    };
}

// The answer an option sends.
inline AnswerValue value_of(const RadioOption& option) {
    const auto* event = option.event.get<TestEvent>();
    return event && std::holds_alternative<OptionChosen>(*event)
               ? std::get<OptionChosen>(*event).value
               : ~AnswerValue{0};
}

class WindowDriver {
public:
    // watcher, if any, filters the window's events from before it is shown.
    explicit WindowDriver(Theme theme, QSize size = {1024, 768}, std::uint64_t seed = 1,
                          QObject* watcher = nullptr)
        : WindowDriver(seeded_program(seed), theme, size, watcher) {}

    WindowDriver(TestProgram program, Theme theme, QSize size = {1024, 768},
                 QObject* watcher = nullptr)
        : runner_(std::move(program), style_of(theme)) {
        window().resize(size);
        if (watcher) {
            window().installEventFilter(watcher);
        }
        window().show();
        settle();
    }

    QWidget& window() { return runner_.window(); }
    const TestState& state() const { return runner_.state(); }

    void settle() { testing::settle(); }

    // The widgets of a class on screen, from top to bottom.
    template <class Widget>
    std::vector<Widget*> shown() {
        return testing::shown<Widget>(window());
    }

    // The option labels from top to bottom, as a screen reader hears them.
    std::vector<std::string> option_labels() {
        std::vector<std::string> labels;
        for (auto* radio : shown<RadioWidget>()) labels.push_back(accessible_name(radio));
        return labels;
    }

    RadioWidget* option(AnswerValue value) {
        for (auto* radio : shown<RadioWidget>()) {
            if (value_of(radio->option()) == value) return radio;
        }
        return nullptr;
    }

    ButtonWidget* button(const std::string& label) {
        return qobject_cast<ButtonWidget*>(control(window(), label));
    }

    QPoint top_left(QWidget* widget) { return widget->mapTo(&window(), QPoint(0, 0)); }

    QColor pixel(QWidget* widget, QPoint local) {
        const QImage image = window().grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QPoint at = widget->mapTo(&window(), local) * ratio;
        return image.pixelColor(at);
    }

private:
    TestRunner runner_;
};

}  // namespace yarvo::testing
