// A real window of the program under the offscreen platform, with ways to find
// its controls and read its pixels.
#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "testflow/update.hpp"
#include "toolkit/button_widget.hpp"
#include "toolkit/layout_widgets.hpp"
#include "toolkit/progress_widget.hpp"
#include "toolkit/radio_widget.hpp"
#include "toolkit/runner.hpp"
#include "toolkit/scroll_widget.hpp"
#include "toolkit/text_widget.hpp"
#include "ui/screens.hpp"

namespace yarvo::testing {

// Each call of create_state seeds a fresh generator with the same seed, so a program built from
// one seed builds the same question bank every time its state is created.
inline Program seeded_program(std::uint64_t seed) {
    return {
        .create_state =
            [seed] {
                std::mt19937_64 generator(seed);
                return create_test_state(build_question_bank(generator));
            },
        .update = update,
        .view = build_screen,
        .title = window_title,
        .same_screen = same_screen,
    };
}

// Owns the Runner, whose window is the one its methods look into; the constructor sizes, shows and
// settles it so that tests begin on a laid-out first screen.
class ShownWindow {
public:
    explicit ShownWindow(Theme theme, QSize size = {1024, 768}, std::uint64_t seed = 1)
        : runner_(seeded_program(seed), theme) {
        window().resize(size);
        window().show();
        settle();
    }

    QWidget& window() { return runner_.window(); }
    const TestState& state() const { return runner_.state(); }

    // Runs the queued batch and the deletions it left, then lays out.
    void settle() {
        // Three rounds, so that events and deletions posted while an earlier round ran are also
        // taken in.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Only widgets visible within this window count; they are ordered by the y of their top-left
    // corner in window coordinates, and widgets on one row keep no set order among themselves.
    template <class Widget>
    std::vector<Widget*> shown() {
        std::vector<Widget*> found;
        for (auto* widget : window().findChildren<Widget*>()) {
            if (widget->isVisibleTo(&window())) {
                found.push_back(widget);
            }
        }
        std::sort(found.begin(), found.end(),
                  [&](QWidget* a, QWidget* b) { return top_left(a).y() < top_left(b).y(); });
        return found;
    }

    // The option labels from top to bottom.
    std::vector<std::string> option_labels() {
        std::vector<std::string> labels;
        for (auto* radio : shown<RadioWidget>()) labels.push_back(radio->option().label);
        return labels;
    }

    // The first match from the top wins; nullptr when no shown button has that label.
    ButtonWidget* button(const std::string& label) {
        for (auto* button : shown<ButtonWidget>()) {
            if (button->button().label.content == label) return button;
        }
        return nullptr;
    }

    // Press and release both land at the centre, so a control that acts on release acts.
    void press(QWidget* widget) {
        QTest::mousePress(widget, Qt::LeftButton, {}, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Presses only the first option with that value; when none has it, a non-fatal failure is
    // added and the test goes on.
    void choose(AnswerValue value) {
        for (auto* radio : shown<RadioWidget>()) {
            if (radio->option().value == value) {
                press(radio);
                settle();
                return;
            }
        }
        ADD_FAILURE() << "no option of value " << value;
    }

    // ASSERT_NE returns from this method on a missing button, so nothing is pressed.
    void click(const std::string& label) {
        auto* target = button(label);
        ASSERT_NE(target, nullptr) << label;
        press(target);
        settle();
    }

    // Every wrapped text on screen got the height its lines need.
    void expect_nothing_cut_off() {
        // Only text and option widgets are checked; any other widget's height is not compared.
        for (auto* widget : shown<QWidget>()) {
            if (qobject_cast<TextWidget*>(widget) || qobject_cast<RadioWidget*>(widget)) {
                EXPECT_GE(widget->height(), widget->heightForWidth(widget->width()))
                    << "at position " << state().position;
            }
        }
    }

    QPoint top_left(QWidget* widget) { return widget->mapTo(&window(), QPoint(0, 0)); }

    // The grabbed image is in device pixels, so the window point is scaled: at ratio 2, local (10,
    // 5) at the window's origin is read at (20, 10).
    QColor pixel(QWidget* widget, QPoint local) {
        const QImage image = window().grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QPoint at = widget->mapTo(&window(), local) * ratio;
        return image.pixelColor(at);
    }

private:
    Runner runner_;
};

// The about panel's box: the press guard that keeps its presses from the backdrop.
inline PressGuardWidget* guarded_box(ShownWindow& shown) {
    // The topmost shown guard, or nullptr when no panel is open.
    const auto guards = shown.shown<PressGuardWidget>();
    return guards.empty() ? nullptr : guards.front();
}

}  // namespace yarvo::testing
