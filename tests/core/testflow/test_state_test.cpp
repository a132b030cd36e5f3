/*
 * Tests create_test_state, the starting state of a run, together with window_title and screen_of.
 * A fresh state sits on question 0 of a 91-question bank with no answers, no mark and no open
 * panel. Two fresh states must match apart from the shuffled bank and the current question taken
 * from it. screen_of must change whenever the position, the answers, the selected mark or the
 * about panel change.
 */
#include "testflow/test_state.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace yarvo {
namespace {

TEST(TestState, FreshStateStartsOnTheFirstQuestion) {
    const auto state = create_test_state();
    EXPECT_EQ(state.version, "1.0");
    EXPECT_EQ(state.questions.size(), 91u);
    EXPECT_EQ(state.question_count, 91u);
    EXPECT_EQ(state.current_question, state.questions[0]);
    EXPECT_EQ(state.position, 0u);
    EXPECT_EQ(state.progress_text, "第1-91道测试题");
    EXPECT_TRUE(state.answers.empty());
    EXPECT_FALSE(state.answered);
    EXPECT_EQ(state.selected_option, std::nullopt);
    EXPECT_FALSE(state.about_open);
    EXPECT_EQ(state.report, Report{});
    EXPECT_FALSE(is_complete(state));
}

TEST(TestState, TwoStartsDifferOnlyInTheShuffle) {
    auto first = create_test_state();
    auto second = create_test_state();
    // The two shuffles must differ. After the bank and its first question are copied across, every
    // other field must match.
    EXPECT_NE(first.questions, second.questions);
    second.questions = first.questions;
    second.current_question = first.current_question;
    EXPECT_EQ(first, second);
}

TEST(TestState, WindowTitle) {
    auto state = create_test_state();
    // The title is the fixed name, the version and progress_text joined with two spaces, so it
    // follows progress_text whatever sets it.
    EXPECT_EQ(window_title(state), "yarvo职业性格测试 1.0  第1-91道测试题");
    state.progress_text = "恭喜您，已经完成测试";
    EXPECT_EQ(window_title(state), "yarvo职业性格测试 1.0  恭喜您，已经完成测试");
}

// A press is meant for the screen it landed on: these make another screen.
TEST(TestState, SameScreenUntilTheQuestionAMarkOrThePanelChanges) {
    const auto state = create_test_state();
    // One state must always give the same screen value.
    EXPECT_EQ(screen_of(state), screen_of(state));
    const std::function<void(TestState&)> changes[] = {
        [](TestState& s) { s.position = 1; },
        [](TestState& s) { s.answers[0] = 1; },
        [](TestState& s) { s.selected_option = 0; },
        [](TestState& s) { s.about_open = true; },
    };
    // Each change is applied to a fresh copy, so exactly one field differs from state.
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        auto other = state;
        changes[i](other);
        EXPECT_NE(screen_of(state), screen_of(other)) << "change " << i;
    }
}

}  // namespace
}  // namespace yarvo
