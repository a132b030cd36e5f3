// The controls, the keyboard and scrolling, on the toolkit's small programs.
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QFocusFrame>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

#include "toolkit/paint/qt_colour.hpp"
#include "toolkit/style/style.hpp"
#include "toolkit/widgets/radio_widget.hpp"
#include "toolkit/widgets/scroll_widget.hpp"
#include "toy_programs.hpp"
#include "toy_window.hpp"

namespace kit {
namespace {

using testing::ToyWindow;

// [SECTION] Presses and keys on a control

struct Input {
    const char* name;
    const char* control;
    std::function<void(ToyWindow<int, toy::Add, int>&, QWidget*)> act;
    int adds;  // what it adds to the count
};

// A button acts when a press is released over it, an option at the press;
// Space and Enter act at once, never a held key's repeats, nor other keys
// or buttons.
TEST(Controls, PressesAndKeysActOnceAndOnlyAsTheySay) {
    using Window = ToyWindow<int, toy::Add, int>;
    const auto press = [](Window&, QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    };
    const Input inputs[] = {
        {"button click", "加一", [](Window& t, QWidget* w) { t.click(w); }, 1},
        {"button press alone", "加一", press, 0},
        {"button released outside", "加一",
         [](Window&, QWidget* w) {
             QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
             QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-5, -5));
         },
         0},
        {"option press alone", "也加一", press, 1},
        {"right button", "加一", [](Window& t, QWidget* w) { t.click(w, Qt::RightButton); }, 0},
        {"space", "加一", [](Window& t, QWidget*) { t.key(Qt::Key_Space); }, 1},
        {"enter on the option", "也加一", [](Window& t, QWidget*) { t.key(Qt::Key_Return); }, 1},
        {"keypad enter", "加一",
         [](Window& t, QWidget*) { t.key(Qt::Key_Enter, Qt::KeypadModifier); }, 1},
        {"held space repeats", "加一",
         [](Window& t, QWidget*) {
             for (int i = 0; i < 3; ++i) t.key(Qt::Key_Space, {}, true);
         },
         0},
        {"ctrl+space", "加一",
         [](Window& t, QWidget*) { t.key(Qt::Key_Space, Qt::ControlModifier); }, 0},
        {"a letter", "加一", [](Window& t, QWidget*) { t.key(Qt::Key_A); }, 0},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        Window toy(toy::counter());
        QWidget* control = toy.control(input.control);
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::OtherFocusReason);
        input.act(toy, control);
        testing::settle();
        EXPECT_EQ(toy.state(), input.adds);
    }
}

// [SECTION] Tab, the arrows and the reveal, on the long list

using ListWindow = ToyWindow<std::optional<int>, toy::Pick, int>;

// Tab goes through the tree's controls in reading order and round; Up and
// Down move between the options only, choosing nothing.
TEST(Keyboard, TabFollowsTheTreeAndArrowsMoveBetweenTheOptions) {
    ListWindow list(toy::long_list(3), {400, 600});
    EXPECT_EQ(list.focused(), "上面") << "a new screen's first control";
    std::vector<std::string> tabbed;
    for (int i = 0; i < 5; ++i) {
        list.key(Qt::Key_Tab);
        tabbed.push_back(list.focused());
    }
    EXPECT_EQ(tabbed, (std::vector<std::string>{"第0项", "第1项", "第2项", "下面", "上面"}));
    list.key(Qt::Key_Backtab);
    EXPECT_EQ(list.focused(), "下面");

    list.control("第0项")->setFocus(Qt::OtherFocusReason);
    std::vector<std::string> arrowed;
    for (const auto key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        list.key(key);
        arrowed.push_back(list.focused());
    }
    EXPECT_EQ(arrowed, (std::vector<std::string>{"第1项", "第2项", "第1项"}));
    EXPECT_FALSE(list.state().has_value()) << "moving chooses nothing";
}

// At either end of the options, and on a button, Up and Down leave the focus
// and reach the scroll area, which scrolls a line.
TEST(Keyboard, UpAndDownAtTheEndOfTheOptionsScrollTheViewALine) {
    struct Case {
        const char* from;
        Qt::Key key;
        int start;  // the offset before: 0, or the bottom
    };
    const Case cases[] = {
        {"第29项", Qt::Key_Down, 0}, {"第0项", Qt::Key_Up, -1}, {"上面", Qt::Key_Down, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ListWindow list(toy::long_list(30), {400, 300});
        auto* bar = list.shown<ScrollWidget>().front()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 2 * bar->singleStep());
        list.control(c.from)->setFocus(Qt::OtherFocusReason);
        const int start = c.start < 0 ? bar->maximum() / 2 : bar->value();
        bar->setValue(start);
        testing::settle();
        list.key(c.key);
        EXPECT_EQ(list.focused(), c.from);
        EXPECT_EQ(bar->value(), start + (c.key == Qt::Key_Down ? 1 : -1) * bar->singleStep());
    }
}

// The control the keyboard moves the focus to comes into view with the
// style's reveal margin, not Qt's own scroll area's 50, and no further.
TEST(Keyboard, TheFocusedControlComesIntoViewWithTheRevealMargin) {
    struct Case {
        const char* name;
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* to;
        bool from_bottom;  // the view starts at the bottom, else at the top
    };
    const Case cases[] = {
        {"tab", "第5项", Qt::Key_Tab, Qt::NoModifier, "第6项", false},
        {"down", "第5项", Qt::Key_Down, Qt::NoModifier, "第6项", false},
        {"shift+tab", "第24项", Qt::Key_Backtab, Qt::ShiftModifier, "第23项", true},
        {"up", "第24项", Qt::Key_Up, Qt::NoModifier, "第23项", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListWindow list(toy::long_list(30), {400, 200});
        auto* area = list.shown<ScrollWidget>().front();
        auto* bar = area->verticalScrollBar();
        QWidget* to = list.control(c.to);
        list.key(Qt::Key_Tab);  // the focus is the keyboard's
        list.control(c.from)->setFocus(Qt::OtherFocusReason);
        bar->setValue(c.from_bottom ? bar->maximum() : 0);
        testing::settle();
        const auto top_in_view = [&] { return to->mapTo(area->viewport(), QPoint()).y(); };
        ASSERT_TRUE(top_in_view() < 0 || top_in_view() > area->viewport()->height());

        list.key(c.key, c.modifiers);
        ASSERT_EQ(list.focused(), c.to);
        const int margin = int(testing::light_toy.metrics.reveal_margin);
        if (c.from_bottom) {
            EXPECT_EQ(top_in_view(), margin);
        } else {
            EXPECT_EQ(top_in_view() + to->height(), area->viewport()->height() - margin);
        }
    }
}

// A press after a key is the mouse's: the option it focuses, half out of
// view, stays where it is, as the view does.
TEST(Keyboard, APressAfterAKeyRevealsNothing) {
    ListWindow list(toy::long_list(30), {400, 200});
    auto* area = list.shown<ScrollWidget>().front();
    // The window's height cuts the fourth option in half, whatever the style's sizes.
    QWidget* half_shown = list.shown<RadioWidget>().at(3);
    const int top = half_shown->mapTo(area->viewport(), QPoint()).y();
    list.window().resize(
        400, list.window().height() + top + half_shown->height() / 2 - area->viewport()->height());
    testing::settle();
    ASSERT_LT(half_shown->mapTo(area->viewport(), QPoint()).y(), area->viewport()->height());
    ASSERT_GT(half_shown->mapTo(area->viewport(), QPoint(0, half_shown->height())).y(),
              area->viewport()->height());
    list.key(Qt::Key_Tab);
    const int offset = area->verticalScrollBar()->value();
    QTest::mouseClick(list.window().windowHandle(), Qt::LeftButton, {},
                      half_shown->mapTo(&list.window(), QPoint(2, 2)));
    testing::settle();
    ASSERT_EQ(QApplication::focusWidget(), half_shown);
    EXPECT_EQ(area->verticalScrollBar()->value(), offset);
}

// [SECTION] The ring on the keyboard's focus

// Channels within rounding of each other.
bool same_colour(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// The ring lies just outside the control in primary strong, only once a key
// was pressed, and goes at a mouse press; the control keeps its size.
TEST(Keyboard, TheRingShowsAfterAKeyOutsideTheControlAndGoesAtAMousePress) {
    for (const Style* style : {&testing::light_toy, &testing::dark_toy}) {
        SCOPED_TRACE(style == &testing::light_toy ? "light" : "dark");
        const auto roles = derived_roles(style->palette);
        ToyWindow toy(toy::counter(), {400, 300}, *style);
        QWidget* button = toy.control("加一");
        button->setFocus(Qt::OtherFocusReason);
        testing::settle();
        const QSize size = button->size();
        const auto colour_at = [&](QPoint local) {
            const QImage image = toy.window().grab().toImage();
            return image.pixelColor(button->mapTo(&toy.window(), local) * image.devicePixelRatio());
        };
        const QPoint outside(-2, button->height() / 2);
        const QColor background = to_qcolor(roles.background_base.colour);
        EXPECT_TRUE(same_colour(colour_at(outside), background)) << "no ring before a key";

        toy.key(Qt::Key_Shift);
        const QColor ring = to_qcolor(roles.primary_strong.colour);
        for (const QPoint at : {outside, QPoint(button->width() + 1, button->height() / 2),
                                QPoint(button->width() / 2, -2)}) {
            EXPECT_TRUE(same_colour(colour_at(at), ring)) << at.x() << "," << at.y();
        }
        EXPECT_EQ(button->size(), size);
        const auto fill = button_colours(roles, ButtonLook::Primary, ButtonState::Normal).fill;
        EXPECT_TRUE(same_colour(colour_at({4, 4}), to_qcolor(fill))) << "inside unchanged";

        QTest::mouseClick(&toy.window(), Qt::LeftButton, {}, QPoint(399, 299));
        testing::settle();
        EXPECT_TRUE(same_colour(colour_at(outside), background)) << "a mouse press hides it";
    }
}

// Each window's keys and presses are its own: a key in one window leaves
// the other's focus the mouse's, and a press in one leaves the other's the
// keyboard's, as two programs' windows side by side.
TEST(Keyboard, EachWindowHasItsOwnKeyboardFocus) {
    using Window = ToyWindow<int, toy::Add, int>;
    const auto ring_shown = [](Window& toy) {
        const auto* ring = toy.window().findChild<QFocusFrame*>();
        return ring && ring->widget() && ring->isVisible();
    };
    const auto activate = [](Window& toy) {
        toy.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&toy.window()));
        testing::settle();
    };
    Window first(toy::counter());
    Window second(toy::counter());
    second.key(Qt::Key_Shift);
    ASSERT_TRUE(ring_shown(second));
    activate(first);
    EXPECT_FALSE(ring_shown(first)) << "the other window's key";

    first.key(Qt::Key_Shift);
    ASSERT_TRUE(ring_shown(first));
    activate(second);
    second.click(second.control("加一"));
    EXPECT_FALSE(ring_shown(second));
    activate(first);
    EXPECT_TRUE(ring_shown(first)) << "the other window's press";
}

// [SECTION] Qt's own widgets

// A menu or a dialog is a window of its own: it takes the program's colours
// from the application's palette, in a dark look as in a light one.
TEST(QtsOwnWidgets, TakeTheLooksColours) {
    for (const Style* style : {&testing::dark_toy, &testing::light_toy}) {
        SCOPED_TRACE(style == &testing::light_toy ? "light" : "dark");
        const auto roles = derived_roles(style->palette);
        ToyWindow toy(toy::counter(), {400, 300}, *style);
        QMenu menu;
        menu.addAction(QStringLiteral("一项"));
        const QPalette palette = menu.palette();
        EXPECT_EQ(palette.color(QPalette::Window), to_qcolor(roles.background_base.colour));
        EXPECT_EQ(palette.color(QPalette::WindowText), to_qcolor(roles.background_base.text));
        EXPECT_EQ(palette.color(QPalette::Highlight), to_qcolor(text_selection(roles).colour));
        EXPECT_EQ(palette.color(QPalette::HighlightedText), to_qcolor(text_selection(roles).text));
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text),
                  to_qcolor(roles.background_strong.colour));
        const QImage image = menu.grab().toImage();
        EXPECT_TRUE(same_colour(image.pixelColor(image.width() / 2, image.height() - 3),
                                to_qcolor(roles.background_base.colour)))
            << "drawn in it";
    }
}

// [SECTION] Scrolling

// The wheel scrolls the area from anywhere over it; the offset survives a
// rebuild that keeps the screen.
TEST(Scrolling, TheWheelScrollsAndTheOffsetSurvivesARebuild) {
    ListWindow list(toy::long_list(30), {400, 300});
    auto* area = list.shown<ScrollWidget>().front();
    auto* bar = area->verticalScrollBar();
    QWidget* option = list.control("第2项");
    const QPoint at = option->mapTo(&list.window(), option->rect().center());
    QWheelEvent wheel(at, list.window().mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As the window system gives it, so that it travels from the widget under
    // the pointer up to the scroll area.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(list.window().windowHandle(), &wheel);
    testing::settle();
    const int offset = bar->value();
    EXPECT_GT(offset, 0);

    QWidget* visible = nullptr;
    for (auto* control : testing::controls(list.window())) {
        if (control->mapTo(area->viewport(), QPoint()).y() >= 0) {
            visible = control;
            break;
        }
    }
    ASSERT_NE(visible, nullptr);
    list.click(visible);
    ASSERT_TRUE(list.state().has_value());
    EXPECT_EQ(bar->value(), offset);
}

// A press on the rail beside the scroller pages; a drag of the scroller
// follows the pointer; the bar is shown only while the content is taller.
TEST(Scrolling, TheScrollBarPagesAndDragsAndShowsOnlyWhenNeeded) {
    ListWindow list(toy::long_list(30), {400, 300});
    auto* bar = list.shown<ScrollWidget>().front()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 2));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 2));
    testing::settle();
    EXPECT_EQ(bar->value(), bar->pageStep());

    bar->setValue(0);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 5));
    QMouseEvent drag(QEvent::MouseMove, QPointF(bar->width() / 2, 5 + bar->height() / 4),
                     bar->mapToGlobal(QPointF(bar->width() / 2, 5 + bar->height() / 4)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &drag);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 5 + bar->height() / 4));
    testing::settle();
    EXPECT_GT(bar->value(), 0);
    EXPECT_LT(bar->value(), bar->maximum());

    ListWindow short_list(toy::long_list(2), {400, 600});
    EXPECT_FALSE(short_list.shown<ScrollWidget>().front()->verticalScrollBar()->isVisible());
}

}  // namespace
}  // namespace kit
