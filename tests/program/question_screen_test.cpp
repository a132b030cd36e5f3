/*
 * Drives the shown main window through the question screen and checks the result. Answering moves
 * on and swaps the order of the two options. Back restores a chosen mark and brings a Continue
 * button. Two quick presses answer once. A short screen is centred, and a tall one scrolls and
 * keeps its offset. A suite run in both themes samples painted pixels of buttons, radio circles,
 * the progress bar and the scroll bar against the theme's roles, plain and hovered or pressed,
 * acting only through ShownWindow's helpers.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "shown_window.hpp"
#include "toolkit/paint/qt_colour.hpp"
#include "toolkit/widgets/scroll_bar_widget.hpp"

namespace yarvo {

using namespace kit;

namespace {

using testing::ShownWindow;

// Expected labels when a question shows option B first, as the first and third questions do.
std::vector<std::string> b_then_a(const Question& q) {
    return {q.option_b, q.option_a};
}
std::vector<std::string> a_then_b(const Question& q) {
    return {q.option_a, q.option_b};
}

TEST(QuestionScreenWidgets, AnsweringMovesOnAndTheOptionOrderAlternates) {
    ShownWindow shown(Theme::Light);
    const auto& bank = shown.state().questions;
    // The title counts the current question out of 91; after one answer it reads 2.
    EXPECT_EQ(shown.window().windowTitle().toStdString(), "yarvo职业性格测试 1.0  第1-91道测试题");
    EXPECT_EQ(shown.option_labels(), b_then_a(bank[0]));
    // Answering with value 1 advances to the second question, whose options are listed A first.
    shown.choose(1);
    EXPECT_EQ(shown.state().position, 1u);
    EXPECT_EQ(shown.option_labels(), a_then_b(bank[1]));
    EXPECT_EQ(shown.window().windowTitle().toStdString(), "yarvo职业性格测试 1.0  第2-91道测试题");
    shown.choose(0);
    EXPECT_EQ(shown.option_labels(), b_then_a(bank[2]));
}

TEST(QuestionScreenWidgets, BackRestoresTheMarkAndContinueShowsOnlyWhenAnswered) {
    ShownWindow shown(Theme::Light);
    // The first screen has neither Continue nor Back; after an answer, About is gone.
    EXPECT_EQ(shown.button("继续"), nullptr);
    EXPECT_EQ(shown.button("返回"), nullptr);
    ASSERT_NE(shown.button("关于"), nullptr);
    shown.choose(1);
    EXPECT_EQ(shown.button("继续"), nullptr);
    EXPECT_EQ(shown.button("关于"), nullptr);
    // Back returns to the first question, which now has Continue because it was answered.
    shown.click("返回");
    EXPECT_EQ(shown.state().position, 0u);
    ASSERT_NE(shown.button("继续"), nullptr);
    ASSERT_EQ(shown.shown<RadioWidget>().size(), 2u);
    for (auto* radio : shown.shown<RadioWidget>()) {
        // Only the radio whose value is 1, the one chosen before, carries the mark.
        EXPECT_EQ(radio->option().selected, testing::value_of(radio->option()) == 1u);
    }
    // Continue returns to the second question, unanswered so far, so neither option is marked.
    shown.click("继续");
    EXPECT_EQ(shown.state().position, 1u);
    ASSERT_EQ(shown.shown<RadioWidget>().size(), 2u);
    for (auto* radio : shown.shown<RadioWidget>()) {
        EXPECT_FALSE(radio->option().selected);
    }
}

// The second press lands on the screen of the question just answered; the
// user has not seen the next one, so it must not be answered.
TEST(QuestionScreenWidgets, TwoPressesBeforeTheRebuildAnswerOnce) {
    ShownWindow shown(Theme::Light);
    auto* option = shown.shown<RadioWidget>().front();
    shown.press(option);
    shown.press(option);
    // Lets the pending rebuild run, so both presses have been handled before counting answers.
    shown.settle();
    EXPECT_EQ(shown.state().position, 1u);
    EXPECT_EQ(shown.state().answers.size(), 1u);
}

TEST(QuestionScreenWidgets, ShortScreenStandsInTheMiddle) {
    ShownWindow shown(Theme::Light);
    auto* heading_top = shown.shown<ProgressWidget>().front();
    auto* about = shown.button("关于");
    const int top = shown.top_left(shown.shown<RadioWidget>().front()).y();
    const int bottom = shown.top_left(about).y() + about->height();
    // The default window is 768 tall: the radio's top and the about row's bottom lie over 100 px
    // inside it.
    EXPECT_GT(top, 100);
    EXPECT_LT(bottom, 768 - 100);
    EXPECT_EQ(heading_top->width(), 540);
    const int centre = shown.top_left(heading_top).x() + heading_top->width() / 2;
    // The 540 px heading is centred on 512, half the 1024 px window width, within a pixel.
    EXPECT_NEAR(centre, 512, 1);
}

TEST(QuestionScreenWidgets, TallScreenScrollsWithItsButtonRowsAndKeepsTheOffset) {
    // At 300 px tall the screen overflows, so the scroll bar appears with room to move.
    ShownWindow shown(Theme::Light, {1024, 300});
    auto* scroll = shown.shown<ScrollWidget>().front();
    auto* bar = scroll->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), 40);
    auto* about = shown.button("关于");
    EXPECT_GT(shown.top_left(about).y(), 300) << "the about row lies below, reached by scrolling";
    // Scrolled to 40, answered and taken back: the rebuilt screen reuses the same area and offset.
    bar->setValue(40);
    shown.choose(1);
    shown.click("返回");
    EXPECT_EQ(shown.state().position, 0u);
    EXPECT_EQ(shown.shown<ScrollWidget>().front(), scroll) << "the same area, not a new one";
    EXPECT_EQ(bar->value(), 40);
}

// Qt's scroll bar offers a menu of English scroll commands on a right press;
// ours offers none.
TEST(QuestionScreenWidgets, RightPressOnTheScrollBarOpensNoMenu) {
    ShownWindow shown(Theme::Light, {1024, 300});
    auto* bar = shown.shown<ScrollWidget>().front()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    bool menu_opened = false;
    // Runs inside the menu's own loop, if one opens, and closes it.
    QTimer::singleShot(0, [&] {
        if (auto* popup = QApplication::activePopupWidget()) {
            menu_opened = true;
            popup->close();
        }
    });
    const QPoint at = shown.top_left(bar) + bar->rect().center();
    // The click goes through the window at the bar's centre, mapped from the bar's own
    // coordinates.
    QTest::mouseClick(shown.window().windowHandle(), Qt::RightButton, {}, at);
    // Runs the event loop so the queued check above fires even when no menu opened.
    shown.settle();
    EXPECT_FALSE(menu_opened);
}

// [SECTION] Colours, in both themes

class ColourTest : public ::testing::TestWithParam<Theme> {};

// Compares only red, green and blue, each within 1, to absorb rounding from fractional channels.
void expect_colour(QColor got, Colour want, const char* what) {
    const QColor expected = to_qcolor(want);
    EXPECT_NEAR(got.red(), expected.red(), 1) << what;
    EXPECT_NEAR(got.green(), expected.green(), 1) << what;
    EXPECT_NEAR(got.blue(), expected.blue(), 1) << what;
}

// A synthetic enter at (2, 2) gives the widget its hovered look without moving the cursor.
void enter(QWidget* widget) {
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(widget, &event);
}

TEST_P(ColourTest, ButtonsInTheirLooks) {
    const auto theme = GetParam();
    const auto roles = theme_roles(theme);
    ShownWindow shown(theme);
    expect_colour(shown.pixel(&shown.window(), {5, 5}), roles.background_base.colour, "window");
    auto* about = shown.button("关于");
    expect_colour(shown.pixel(about, {4, 4}), roles.secondary_base.colour, "secondary");
    enter(about);
    expect_colour(shown.pixel(about, {4, 4}), roles.secondary_strong.colour, "secondary hovered");

    // Continue exists only on an answered question reached by Back, so the screen is answered and
    // left first.
    shown.choose(1);
    shown.click("返回");
    auto* next = shown.button("继续");
    ASSERT_NE(next, nullptr);
    // The same blue in both themes.
    expect_colour(shown.pixel(next, {4, 4}), Colour{0x33 / 255.0, 0x59 / 255.0, 0xDA / 255.0},
                  "primary");
    enter(next);
    expect_colour(shown.pixel(next, {4, 4}), roles.primary_base.colour, "primary hovered");
}

TEST_P(ColourTest, RadioCircleHoverAndMark) {
    const auto theme = GetParam();
    const auto roles = theme_roles(theme);
    ShownWindow shown(theme);
    auto* radio = shown.shown<RadioWidget>().front();
    // Taken as the centre of the radio's circle, in the radio's own coordinates.
    const QPoint circle_centre(8, 10);
    expect_colour(shown.pixel(radio, circle_centre), roles.background_base.colour, "empty");
    enter(radio);
    expect_colour(shown.pixel(radio, circle_centre), roles.primary_weak.colour, "hovered");

    // Answering with this radio's value makes it the one found marked after Back.
    const AnswerValue chosen = testing::value_of(radio->option());
    shown.choose(chosen);
    shown.click("返回");
    auto* marked = shown.option(chosen);
    ASSERT_NE(marked, nullptr);
    ASSERT_TRUE(marked->option().selected) << "Back restores the mark";
    enter(marked);
    expect_colour(shown.pixel(marked, circle_centre), roles.primary_strong.colour,
                  "the dot stays while hovered");
}

TEST_P(ColourTest, ProgressBarTrackAndFill) {
    const auto theme = GetParam();
    const auto roles = theme_roles(theme);
    ShownWindow shown(theme);
    // After ten answers the left end of the bar shows fill while its right end still shows the
    // track.
    for (int i = 0; i < 10; ++i) shown.choose(1);
    auto* bar = shown.shown<ProgressWidget>().front();
    EXPECT_EQ(bar->height(), 30);
    expect_colour(shown.pixel(bar, {20, 15}), roles.primary_strong.colour, "filled");
    expect_colour(shown.pixel(bar, {bar->width() - 20, 15}), roles.background_strong.colour,
                  "track");
}

TEST_P(ColourTest, ScrollBarRailAndScrollerInEachState) {
    const auto theme = GetParam();
    const auto roles = theme_roles(theme);
    ShownWindow shown(theme, {1024, 300});
    auto* bar =
        qobject_cast<ScrollBarWidget*>(shown.shown<ScrollWidget>().front()->verticalScrollBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width(), 10);
    // Unscrolled, the scroller sits at the top, so 5 px down lies on it and 5 px from the bottom
    // on the bare rail.
    const QPoint on_scroller(5, 5);
    const QPoint on_rail(5, bar->height() - 5);
    expect_colour(shown.pixel(bar, on_rail), roles.background_weak.colour, "rail");
    expect_colour(shown.pixel(bar, on_scroller), roles.background_strong.colour, "scroller");
    enter(bar);
    expect_colour(shown.pixel(bar, on_scroller), roles.primary_strong.colour, "hovered");
    // Holding the press shows the dragged colour; the release afterwards ends the drag.
    QTest::mousePress(bar, Qt::LeftButton, {}, on_scroller);
    expect_colour(shown.pixel(bar, on_scroller), roles.primary_base.colour, "dragged");
    QTest::mouseRelease(bar, Qt::LeftButton, {}, on_scroller);
}

// Names each instance after its theme, light or dark.
INSTANTIATE_TEST_SUITE_P(Themes, ColourTest, ::testing::Values(Theme::Light, Theme::Dark),
                         [](const auto& test) {
                             return test.param == Theme::Light ? "light" : "dark";
                         });

}  // namespace
}  // namespace yarvo
