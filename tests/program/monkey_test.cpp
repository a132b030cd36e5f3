// Long seeded runs of random input against the real window: presses and
// releases anywhere and on controls, releases off them, double presses, wheel
// steps, keys (held ones too), resizes, the about panel. After every batch the
// widgets on screen must be those a fresh render of the state would make.
//
// Flags after the test's own: --seed=S --seeds=N --actions=A (per seed).
// A failure names its seed and the command that replays it.
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>
#include <charconv>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "../core/testflow/running_invariants.hpp"
#include "shown_window.hpp"
#include "test_application.hpp"
#include "toolkit/focus/keys.hpp"
#include "toolkit/reconcile/kinds.hpp"
#include "toolkit/widgets/scroll_bar_widget.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YARVO_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(YARVO_ADDRESS_SANITIZER)
#include <sanitizer/allocator_interface.h>
#elif !defined(_WIN32)
#include <malloc.h>
#endif

namespace yarvo {

using namespace kit;

namespace {

using testing::expect_running_invariants;
using testing::ShownWindow;

struct MonkeySettings {
    std::uint64_t first_seed = 1;
    int seeds = 4;
    int actions = 2500;  // per seed
    std::string program = "yarvo_monkey_tests";
};
MonkeySettings settings;

#ifndef _WIN32
std::size_t live_heap() {
#if defined(__SANITIZE_ADDRESS__) || defined(YARVO_ADDRESS_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}
#endif

// [SECTION] The widget tree as text

testing::TestProgram copy_of(const TestState& state) {
    testing::TestProgram program = testing::seeded_program(0);
    program.create_state = [state] { return state; };
    return program;
}

// A widget's children in the order its layout places them.
std::vector<QWidget*> laid_out_children(QWidget* widget) {
    if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
        return {scroll->widget()};
    }
    std::vector<QWidget*> children;
    if (auto* layout = widget->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (auto* child = layout->itemAt(i)->widget()) children.push_back(child);
        }
    }
    return children;
}

// What a widget shows: what assistive tools read of it (role, name,
// description, value, checked, whether it takes the focus), and what they don't
// hear, from the element the widget took.
std::string shown_by(QWidget* widget) {
    std::ostringstream out;
    if (auto* readable = QAccessible::queryAccessibleInterface(widget)) {
        const auto state = readable->state();
        out << " role " << readable->role() << " \""
            << readable->text(QAccessible::Name).toStdString() << "\" \""
            << readable->text(QAccessible::Description).toStdString() << '"'
            << (state.checked ? " checked" : "") << (state.focusable ? " focusable" : "");
        if (auto* value = readable->valueInterface()) {
            out << " value " << value->currentValue().toDouble() << " of "
                << value->minimumValue().toDouble() << '-' << value->maximumValue().toDouble();
        }
    }
    const auto event_of = [](const Event& event) {
        const auto* sent = event.get<TestEvent>();
        return sent ? int(sent->index()) : -1;
    };
    if (auto* text = qobject_cast<TextWidget*>(widget)) {
        out << " size " << text->text().size.value_or(0);
    } else if (auto* button = qobject_cast<ButtonWidget*>(widget)) {
        const Button& b = button->button();
        out << " look " << int(b.look) << " event " << event_of(b.event) << " size "
            << b.label.size.value_or(0);
    } else if (auto* radio = qobject_cast<RadioWidget*>(widget)) {
        out << " answers " << testing::value_of(radio->option());
    } else if (auto* container = qobject_cast<ContainerWidget*>(widget)) {
        out << " look " << int(container->look());
        for (const auto* command : container->actions()) {
            out << " command \"" << command->text().toStdString() << '"';
        }
    } else if (auto* scroll = qobject_cast<ScrollWidget*>(widget)) {
        const QScrollBar* bar = scroll->verticalScrollBar();
        out << " bar " << bar->isVisible() << " range " << bar->maximum();
    } else if (auto* image = qobject_cast<ImageWidget*>(widget)) {
        out << " \"" << image->image().path << "\" width " << image->image().width;
    }
    return out.str();
}

// One line a widget, depth first: its class, place and size, what it shows.
// The scrolled content's place moves with the offset, so only its size counts.
void describe(QWidget* widget, bool scrolled, int depth, std::vector<std::string>& lines) {
    std::ostringstream line;
    const QRect g = widget->geometry();
    line << std::string(std::size_t(depth) * 2, ' ') << widget->metaObject()->className() << ' ';
    if (!scrolled) line << '@' << g.x() << ',' << g.y() << ' ';
    line << g.width() << 'x' << g.height() << (widget->isVisible() ? "" : " hidden")
         << shown_by(widget);
    lines.push_back(line.str());
    const bool scroll = qobject_cast<QScrollArea*>(widget) != nullptr;
    for (auto* child : laid_out_children(widget)) describe(child, scroll, depth + 1, lines);
}

std::vector<std::string> describe(QWidget& window) {
    std::vector<std::string> lines;
    describe(&window, false, 0, lines);
    // The focus ring is drawn over the screen, not part of it; a widget's
    // menu is made at its first opening and kept, one at most.
    const auto all = window.findChildren<QWidget*>();
    const auto ring = window.findChildren<QWidget*>(QStringLiteral("focus ring"));
    const auto menus = window.findChildren<QMenu*>();
    lines.push_back(std::to_string(all.size() - ring.size() - menus.size()) + " widgets in all");
    return lines;
}

std::string first_difference(const std::vector<std::string>& shown,
                             const std::vector<std::string>& fresh) {
    const auto cut = [](const std::string& line) {
        return line.size() > 160 ? line.substr(0, 160) + "…" : line;
    };
    for (std::size_t i = 0; i < std::max(shown.size(), fresh.size()); ++i) {
        const std::string a = i < shown.size() ? shown[i] : "(nothing)";
        const std::string b = i < fresh.size() ? fresh[i] : "(nothing)";
        if (a != b) {
            return "line " + std::to_string(i) + "\n  on screen: " + cut(a) +
                   "\n  fresh:     " + cut(b);
        }
    }
    return {};
}

// [SECTION] Input

enum class Action { Control, Anywhere, DoublePress, Wheel, Resize, About, OtherButton, Key };

constexpr std::array action_weights{30, 14, 8, 16, 6, 12, 4, 16};

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    bool may_scroll;  // moves the focus or the view, which keeps the focus in sight
};

constexpr std::array key_presses{
    KeyPress{Qt::Key_Tab, Qt::NoModifier, "\t", true},
    KeyPress{Qt::Key_Backtab, Qt::ShiftModifier, "", true},
    KeyPress{Qt::Key_Up, Qt::NoModifier, "", true},
    KeyPress{Qt::Key_Down, Qt::NoModifier, "", true},
    KeyPress{Qt::Key_PageDown, Qt::NoModifier, "", true},
    KeyPress{Qt::Key_Home, Qt::NoModifier, "", true},
    KeyPress{Qt::Key_Space, Qt::NoModifier, " ", false},
    KeyPress{Qt::Key_Return, Qt::NoModifier, "\r", false},
    KeyPress{Qt::Key_Enter, Qt::KeypadModifier, "\r", false},
    KeyPress{Qt::Key_Escape, Qt::NoModifier, "\x1b", false},
    KeyPress{Qt::Key_A, Qt::ControlModifier, "\x01", false},
    KeyPress{Qt::Key_C, Qt::ControlModifier, "\x03", false},
    KeyPress{Qt::Key_X, Qt::NoModifier, "x", false},
};

class Monkey {
public:
    Monkey(std::uint64_t seed) : random_(seed) { start_window(); }

    ShownWindow& shown() { return *shown_; }

    // One random action and its batch; false when a check failed.
    bool act() {
        const TestState before = shown_->state();
        const Element screen_before = screen_beneath(before);
        const auto offset_before = offset();
        const bool may_scroll = perform(pick_action());
        shown_->settle();
        const TestState& after = shown_->state();

        if (!is_complete(after)) {
            expect_running_invariants(after);
        }
        if (completed_) {
            auto expected = *completed_;
            expected.about_open = after.about_open;
            EXPECT_EQ(after, expected) << "a complete test changed";
        } else if (is_complete(after)) {
            EXPECT_EQ(after.answers.size(), question_total);
            completed_ = after;
            batches_left_ = std::uniform_int_distribution(30, 300)(random_);
        }
        if (!may_scroll && screen_beneath(after) == screen_before && offset_before && offset()) {
            EXPECT_EQ(*offset(), *offset_before) << "the screen did not change";
        }
        return !::testing::Test::HasFailure();
    }

    // The widgets on screen against those of a fresh window of the same state.
    bool check_widgets() {
        testing::TestRunner fresh(copy_of(shown_->state()), style_of(theme_));
        fresh.window().resize(shown_->window().size());
        fresh.window().show();
        shown_->settle();
        const auto difference =
            first_difference(describe(shown_->window()), describe(fresh.window()));
        EXPECT_TRUE(difference.empty())
            << "the widgets on screen differ from a fresh render at " << difference;
        activate();  // the fresh window took the keyboard
        return difference.empty();
    }

    // A run some batches past its report starts again with a new test, in a
    // new window; between_windows runs when none is left.
    template <class BetweenWindows>
    void next_life(BetweenWindows between_windows) {
        if (!completed_ || --batches_left_ > 0) {
            return;
        }
        shown_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        between_windows();
        start_window();
    }

private:
    void start_window() {
        shown_.reset();
        completed_.reset();
        theme_ = random_() % 2 ? Theme::Dark : Theme::Light;
        shown_.emplace(theme_, random_size(), random_());
        activate();
    }

    // Keys go to the active window's focus.
    void activate() {
        shown_->window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown_->window()));
    }

    Action pick_action() {
        std::discrete_distribution<int> pick(action_weights.begin(), action_weights.end());
        return Action(pick(random_));
    }

    QSize random_size() {
        return {std::uniform_int_distribution(360, 1600)(random_),
                std::uniform_int_distribution(300, 1200)(random_)};
    }

    QPoint anywhere() {
        const QSize size = shown_->window().size();
        return {std::uniform_int_distribution(0, size.width() - 1)(random_),
                std::uniform_int_distribution(0, size.height() - 1)(random_)};
    }

    // A point on a control, or anywhere when none is in view.
    QPoint on_a_control(const std::vector<QWidget*>& controls) {
        std::vector<QRect> in_view;
        const QRect window = shown_->window().rect();
        for (auto* control : controls) {
            const QRect r = QRect(shown_->top_left(control), control->size()) & window;
            if (!r.isEmpty()) in_view.push_back(r);
        }
        if (in_view.empty()) {
            return anywhere();
        }
        const QRect r = in_view[random_() % in_view.size()];
        return {std::uniform_int_distribution(r.left(), r.right())(random_),
                std::uniform_int_distribution(r.top(), r.bottom())(random_)};
    }

    bool in_view(QWidget* widget) {
        return shown_->window().rect().contains(
            QRect(shown_->top_left(widget), widget->size()).center());
    }

    // Where a press works something, of every widget on screen: the controls,
    // the scroll bars, the about box.
    std::vector<QWidget*> controls() {
        std::vector<QWidget*> found;
        for (auto* w : shown_->shown<QWidget>()) {
            QWidget* target = nullptr;
            if (is_control(*w)) {
                target = w;
            } else if (auto* scroll = qobject_cast<ScrollWidget*>(w)) {
                target = scroll->verticalScrollBar();
            } else if (auto* modal = qobject_cast<ModalWidget*>(w)) {
                target = modal->box();
            }
            if (target && target->isVisibleTo(&shown_->window())) found.push_back(target);
        }
        return found;
    }

    bool on_scroll_bar(QPoint point) {
        for (auto* bar : shown_->shown<ScrollBarWidget>()) {
            if (QRect(shown_->top_left(bar), bar->size()).contains(point)) return true;
        }
        return false;
    }

    void press(QPoint at, QPoint release_at, Qt::MouseButton button = Qt::LeftButton) {
        QWindow* window = shown_->window().windowHandle();
        QTest::mousePress(window, button, {}, at);
        QTest::mouseRelease(window, button, {}, release_at);
    }

    // Performs an action; says whether it may scroll the screen on purpose.
    bool perform(Action action) {
        switch (action) {
            case Action::Control:
            case Action::Anywhere: {
                const QPoint at = action == Action::Control ? on_a_control(controls()) : anywhere();
                const QPoint release_at = random_() % 4 == 0 ? anywhere() : at;
                press(at, release_at);
                return on_scroll_bar(at) || on_scroll_bar(release_at);
            }
            case Action::DoublePress: {
                const QPoint at = on_a_control(controls());
                QTest::mouseDClick(shown_->window().windowHandle(), Qt::LeftButton, {}, at);
                return on_scroll_bar(at);
            }
            case Action::Wheel: {
                const QPoint at = anywhere();
                const int step = random_() % 2 ? 120 : -120;
                QWheelEvent wheel(at, shown_->window().mapToGlobal(at), {}, {0, step}, Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                // As the window system gives it, so that it travels from the
                // widget under the pointer up to the scroll area.
                QSpontaneKeyEvent::setSpontaneous(&wheel);
                qApp->notify(shown_->window().windowHandle(), &wheel);
                return true;
            }
            case Action::Resize:
                shown_->window().resize(random_size());
                return true;
            case Action::About: {
                std::vector<QWidget*> targets;
                for (const char* label : {"关于", "确定"}) {
                    if (auto* button = shown_->button(label)) targets.push_back(button);
                }
                if (shown_->state().about_open && random_() % 2) {
                    press({2, 2}, {2, 2});  // the backdrop, beside the box
                    return false;
                }
                // On the report About waits at the very end: scroll down to it.
                bool scrolled = false;
                const auto scrolls = shown_->shown<ScrollWidget>();
                if (!targets.empty() && !in_view(targets.front()) && !scrolls.empty()) {
                    auto* bar = scrolls.front()->verticalScrollBar();
                    bar->setValue(bar->maximum());
                    shown_->settle();
                    scrolled = true;
                }
                const QPoint at = on_a_control(targets);
                press(at, at);
                return scrolled || on_scroll_bar(at);
            }
            case Action::OtherButton: {
                const QPoint at = on_a_control(controls());
                press(at, at, random_() % 2 ? Qt::RightButton : Qt::MiddleButton);
                return on_scroll_bar(at);
            }
            case Action::Key: {
                const KeyPress& key = key_presses[random_() % key_presses.size()];
                // Now and then held down: its repeats come before the release.
                const int repeats = random_() % 6 == 0 ? 3 : 0;
                send_key(QEvent::KeyPress, key, false);
                for (int i = 0; i < repeats; ++i) {
                    send_key(QEvent::KeyPress, key, true);
                }
                send_key(QEvent::KeyRelease, key, false);
                return key.may_scroll;
            }
        }
        return false;
    }

    // As the window system gives it, to the window, which hands it to the focus.
    void send_key(QEvent::Type type, const KeyPress& key, bool repeat) {
        QKeyEvent event(type, key.key, key.modifiers, QString::fromLatin1(key.text), repeat);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(shown_->window().windowHandle(), &event);
    }

    static Element screen_beneath(const TestState& state) {
        Element screen = build_screen(state);
        if (screen.is<Stack>()) {
            return screen.as<Stack>().layers.front();
        }
        return screen;
    }

    std::optional<int> offset() {
        const auto scrolls = shown_->shown<ScrollWidget>();
        if (scrolls.empty()) return std::nullopt;
        return scrolls.front()->verticalScrollBar()->value();
    }

    std::mt19937_64 random_;
    Theme theme_ = Theme::Light;
    std::optional<ShownWindow> shown_;
    std::optional<TestState> completed_;
    int batches_left_ = 0;
};

// Runs actions in random batches of 1 to 8, checking the widgets after each
// batch; calls between_windows(done) each time one window is gone and the next
// is not there yet.
template <class BetweenWindows>
void run_monkey(std::uint64_t seed, int actions, BetweenWindows between_windows) {
    SCOPED_TRACE("monkey seed " + std::to_string(seed) + "; replay: " + settings.program +
                 " --seed=" + std::to_string(seed) + " --actions=" + std::to_string(actions));
    Monkey monkey(seed);
    std::mt19937 batches{std::uint32_t(seed)};
    int done = 0;
    while (done < actions) {
        const int batch = std::uniform_int_distribution(1, 8)(batches);
        for (int i = 0; i < batch && done < actions; ++i, ++done) {
            SCOPED_TRACE("action " + std::to_string(done));
            if (!monkey.act()) return;
        }
        if (!monkey.check_widgets()) return;
        monkey.next_life([&] { between_windows(done); });
    }
}

TEST(Monkey, RandomInputKeepsTheWidgetsInStepWithTheState) {
    for (int s = 0; s < settings.seeds; ++s) {
        run_monkey(settings.first_seed + std::uint64_t(s), settings.actions, [](int) {});
        if (HasFailure()) return;
    }
}

// Leaked widgets, images or layouts would pile up over a long run. The heap is
// read between two windows: with one open it holds the window's backing store,
// which follows the window's random size.
// Linux only: glibc and the address sanitizer count the live heap in one call,
// and the widgets leak or not alike on either system.
#ifndef _WIN32
TEST(Monkey, LiveHeapStaysFlat) {
    constexpr int warm_up = 1000;
    constexpr int measured = 10000;
    std::optional<std::size_t> start;
    std::size_t end = 0;
    int start_at = 0;
    int end_at = 0;
    run_monkey(settings.first_seed + 1000, warm_up + measured, [&](int done) {
        if (done < warm_up) return;
        if (!start) {
            start = live_heap();
            start_at = done;
        }
        end = live_heap();
        end_at = done;
    });
    ASSERT_TRUE(start.has_value());
    ASSERT_GT(end_at - start_at, measured / 2) << "too few windows to compare";
    const auto growth = static_cast<long long>(end) - static_cast<long long>(*start);
    RecordProperty("heap_growth_bytes", std::to_string(growth));
    EXPECT_LT(growth, 1 << 20) << "live heap " << *start << " bytes after action " << start_at
                               << ", " << end << " after action " << end_at;
}
#endif

std::optional<long long> flag(std::string_view argument, std::string_view name) {
    if (!argument.starts_with(name)) return std::nullopt;
    long long value = 0;
    const auto digits = argument.substr(name.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace
}  // namespace yarvo

int main(int argc, char** argv) {
    const yarvo::testing::TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    auto& settings = yarvo::settings;
    settings.program = argv[0];
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (const auto seed = yarvo::flag(argument, "--seed=")) {
            settings.first_seed = std::uint64_t(*seed);
            settings.seeds = 1;
        } else if (const auto seeds = yarvo::flag(argument, "--seeds=")) {
            settings.seeds = int(*seeds);
        } else if (const auto actions = yarvo::flag(argument, "--actions=")) {
            settings.actions = int(*actions);
        } else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
