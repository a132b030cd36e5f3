/*
 * Runs the program from its first question to its report by pressing the on-screen options that
 * a_counts picks, and checks each screen for texts cut short on the way. One run checks the
 * report's title, heading and controls. The other checks a sixteen-candidate report: its heading
 * lists every type title, it scrolls far enough to bring About into view, and it keeps its scroll
 * position when the about panel is closed from its backdrop.
 */
#include <gtest/gtest.h>

#include "content/report_texts.hpp"
#include "shown_window.hpp"
#include "testflow/scoring.hpp"
#include "toolkit/widgets/text_widget.hpp"

namespace yarvo {

using namespace kit;

namespace {

using testing::ShownWindow;

// Answers every question through the options on screen, as a_counts says.
// Every screen on the way is checked for texts cut short.
void answer_all(ShownWindow& shown, const testing::ACounts& a_counts) {
    while (!is_complete(shown.state())) {
        shown.expect_nothing_cut_off();
        shown.choose(testing::answer_for(a_counts, shown.state().position));
    }
    // The report, reached by the last choice, is checked as well.
    shown.expect_nothing_cut_off();
}

// First text, from top to bottom, whose role is Heading, or null when the screen has none.
TextWidget* heading(ShownWindow& shown) {
    for (auto* text : shown.shown<TextWidget>()) {
        if (text->text().role == TextRole::Heading) return text;
    }
    return nullptr;
}

TEST(WholeRun, FromTheFirstQuestionToTheReport) {
    ShownWindow shown(Theme::Light);
    answer_all(shown, {3, 20, 18, 2});  // E, S, T, P
    EXPECT_EQ(shown.window().windowTitle().toStdString(),
              "yarvo职业性格测试 1.0  恭喜您，已经完成测试");
    ASSERT_NE(heading(shown), nullptr);
    EXPECT_EQ(heading(shown)->text().content, "ESTP 推进者和执行者\n");
    EXPECT_TRUE(shown.shown<RadioWidget>().empty());
    EXPECT_TRUE(shown.shown<ProgressWidget>().empty());
    EXPECT_EQ(shown.button("返回"), nullptr);
    EXPECT_EQ(shown.button("继续"), nullptr);
    EXPECT_NE(shown.button("关于"), nullptr);
}

// Sixteen candidates make a long report; About waits at its very end.
TEST(WholeRun, SixteenCandidatesScrollToTheAboutButton) {
    ShownWindow shown(Theme::Dark);
    answer_all(shown, testing::sixteen_candidates);
    std::string titles;
    // i runs from 15 down to 0, and each title ends in a newline.
    for (TypeIndex i = 16; i-- > 0;) titles += std::string(type_title(i)) + "\n";
    ASSERT_NE(heading(shown), nullptr);
    EXPECT_EQ(heading(shown)->text().content, titles);

    auto* scroll = shown.shown<ScrollWidget>().front();
    auto* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 2000) << "sixteen profiles are far taller than the window";
    auto* about = shown.button("关于");
    ASSERT_NE(about, nullptr);
    // Every text lies above About, so About is the last thing on the page.
    for (auto* text : shown.shown<TextWidget>()) {
        EXPECT_LT(shown.top_left(text).y(), shown.top_left(about).y());
    }
    bar->setValue(bar->maximum());
    shown.settle();
    // About's bottom edge in viewport coordinates; a value between 0 and the viewport height means
    // it shows after scrolling to the end.
    const int about_bottom = about->mapTo(scroll->viewport(), QPoint(0, about->height())).y();
    EXPECT_GT(about_bottom, 0);
    EXPECT_LE(about_bottom, scroll->viewport()->height());

    shown.click("关于");
    // The widget at the window's point (5, 5), outside the panel's box; the press is mapped into
    // that widget's own coordinates.
    auto* backdrop = shown.window().childAt(5, 5);
    QTest::mousePress(backdrop, Qt::LeftButton, {},
                      backdrop->mapFrom(&shown.window(), QPoint(5, 5)));
    shown.settle();
    EXPECT_FALSE(shown.state().about_open) << "the backdrop closes the panel on the report too";
    EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace yarvo
