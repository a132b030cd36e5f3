/*
 * Tests update, which applies one TestEvent to a TestState in place. Answering stores 0 or 1 at
 * the current position and moves on, while Back and Continue move between positions and restore a
 * stored answer's mark. The about events only toggle about_open. The answer at the last position
 * completes the test and composes the report, after which only the panel responds. The tests drive
 * the seeded fixture from single steps up to 300 random runs checked with
 * expect_running_invariants.
 */
#include "testflow/update.hpp"

#include <gtest/gtest.h>

#include <random>

#include "fixtures.hpp"
#include "testflow/completion.hpp"
#include "testflow/navigation.hpp"
#include "testflow/running_invariants.hpp"

namespace yarvo {
namespace {

using testing::expect_running_invariants;
using testing::seeded_state;

TEST(Update, AnswerStoresTheValueAndMovesOn) {
    auto state = seeded_state();
    update(state, OptionChosen{0});
    // Only position 0 is stored. answered and selected_option are clear because position 1 holds
    // nothing yet.
    EXPECT_EQ(state.answers, (std::map<std::size_t, AnswerValue>{{0, 0}}));
    EXPECT_EQ(state.position, 1u);
    EXPECT_EQ(state.current_question, state.questions[1]);
    EXPECT_EQ(state.progress_text, "第2-91道测试题");
    EXPECT_FALSE(state.answered);
    EXPECT_EQ(state.selected_option, std::nullopt);
}

TEST(Update, BackRestoresTheStoredAnswerAndContinueReturns) {
    auto state = seeded_state();
    update(state, OptionChosen{1});
    update(state, PreviousQuestion{});
    EXPECT_EQ(state.position, 0u);
    EXPECT_EQ(state.progress_text, "第1-91道测试题");
    // answered and selected_option are rebuilt from the answer stored at the new position, here 1
    // at position 0.
    EXPECT_TRUE(state.answered);
    EXPECT_EQ(state.selected_option, 1u);
    // Continue is accepted only because this question holds an answer.
    update(state, NextQuestion{});
    EXPECT_EQ(state.position, 1u);
    EXPECT_FALSE(state.answered);
}

TEST(Update, AnsweringAgainReplacesTheValueAndMovesOnEvenIfUnchanged) {
    // 1 repeats the first answer and 0 changes it; both must overwrite it and move on.
    for (const AnswerValue again : {1u, 0u}) {
        auto state = seeded_state();
        update(state, OptionChosen{1});
        update(state, OptionChosen{0});
        update(state, PreviousQuestion{});
        update(state, PreviousQuestion{});
        update(state, OptionChosen{again});
        EXPECT_EQ(state.answers.at(0), again);
        EXPECT_EQ(state.position, 1u);
        // After moving to position 1, the mark shown is the 0 stored there earlier.
        EXPECT_TRUE(state.answered) << "position 1 holds an answer already";
        EXPECT_EQ(state.selected_option, 0u);
    }
}

TEST(Update, ContinueOnAnUnansweredQuestionIsIgnored) {
    auto state = seeded_state();
    const auto before = state;
    // Position 0 holds nothing, so Continue must leave every field unchanged.
    update(state, NextQuestion{});
    EXPECT_EQ(state, before);
}

TEST(Update, AboutPanelChangesNothingElse) {
    auto state = seeded_state();
    update(state, OptionChosen{1});
    auto expected = state;
    update(state, OpenAbout{});
    expected.about_open = true;
    EXPECT_EQ(state, expected);
    update(state, CloseAbout{});
    expected.about_open = false;
    EXPECT_EQ(state, expected);
}

// The last question completes the test by an answer or, holding one, by Continue.
TEST(Update, LastQuestionCompletesByAnswerOrByContinue) {
    auto by_answer = seeded_state();
    // 90 answers reach position 90, the last question, whose heading reads 91.
    for (int i = 0; i < 90; ++i) update(by_answer, OptionChosen{0});
    EXPECT_EQ(by_answer.progress_text, "第91-91道测试题");
    auto by_continue = by_answer;

    update(by_answer, OptionChosen{0});
    // Reaching question_total marks completion.
    EXPECT_EQ(by_answer.position, 91u);
    EXPECT_EQ(window_title(by_answer), "yarvo职业性格测试 1.0  恭喜您，已经完成测试");

    // Answering the last question completes at once, so a stored answer there
    // only comes about by setting it.
    by_continue.answers[90] = 0;
    // Rebuilds answered and selected_option from answers, as Back would, so Continue sees a stored
    // answer.
    restore_answer_marks(by_continue);
    update(by_continue, NextQuestion{});
    // Both routes must end in the same state, report included.
    EXPECT_EQ(by_continue, by_answer);
}

// After completion only the about panel responds; the test never completes twice.
TEST(Update, CompleteTestIgnoresAllButTheAboutPanel) {
    auto state = seeded_state();
    // Answers all question_total questions with 1, which completes the test.
    for (std::size_t i = 0; i < question_total; ++i) update(state, OptionChosen{1});
    const auto done = state;
    // Save and Copy are included since they too must leave a complete state as it is.
    for (const TestEvent event :
         {TestEvent{OptionChosen{0}}, TestEvent{OptionChosen{1}}, TestEvent{NextQuestion{}},
          TestEvent{PreviousQuestion{}}, TestEvent{SaveReport{}}, TestEvent{CopyReport{}}}) {
        update(state, event);
        EXPECT_EQ(state, done);
    }
    update(state, OpenAbout{});
    EXPECT_TRUE(state.about_open);
}

// A whole run: ENFP on E/I and T/F undecided with S/N and J/P decided.
TEST(Update, WholeRunEndsInTheExpectedReport) {
    // Seed 42 fixes the bank's order, and answer_for picks each answer from the block counts.
    auto state = seeded_state(42);
    EXPECT_EQ(window_title(state), "yarvo职业性格测试 1.0  第1-91道测试题");
    // 10 leaves E/I open (0 or 8), 5 decides N (4), 12 leaves T/F open (0 or 2), and 20 decides J
    // (0). That gives 14, 12, 6, 4.
    const testing::ACounts a_counts{10, 5, 12, 20};  // E/I open, N, T/F open, J
    for (std::size_t p = 0; p < question_total; ++p) {
        ASSERT_EQ(state.position, p);
        update(state, OptionChosen{testing::answer_for(a_counts, p)});
    }
    ASSERT_TRUE(is_complete(state));
    EXPECT_EQ(window_title(state), "yarvo职业性格测试 1.0  恭喜您，已经完成测试");
    Report expected;
    // compose_report fills a fresh report from the same candidates, so every report text is
    // compared.
    compose_report(expected, {14, 12, 6, 4});  // ENFJ, ENTJ, INFJ, INTJ
    EXPECT_EQ(state.report, expected);
    EXPECT_EQ(state.report.type_titles_text,
              "ENFJ 鼓舞者和教练\nENTJ 策划者和执行者\nINFJ 预言家和促进者\nINTJ 科学家\n");
}

// Random sequences of every event, including ones no screen would offer.
TEST(Update, RandomEventSequencesKeepTheInvariants) {
    int completions = 0;
    // Each seed gives its own bank and its own event stream, the same on every run.
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937_64 generator(seed);
        auto state = seeded_state(seed);
        // The weights follow the switch order: answer 1 gets 45, answer 0 gets 10, Continue 20,
        // Back 8, open 8, close 9, save 2 and copy 2. Answers dominate so that many runs reach the
        // end.
        std::discrete_distribution<int> pick({45, 10, 20, 8, 8, 9, 2, 2});
        std::optional<TestState> completed;
        // 400 steps is far more than 91 answers, so a run that completes keeps going and tests the
        // complete state.
        for (int step = 0; step < 400; ++step) {
            TestEvent event;
            switch (pick(generator)) {
                case 0:
                    event = OptionChosen{1};
                    break;
                case 1:
                    event = OptionChosen{0};
                    break;
                case 2:
                    event = NextQuestion{};
                    break;
                case 3:
                    event = PreviousQuestion{};
                    break;
                case 4:
                    event = OpenAbout{};
                    break;
                case 5:
                    event = CloseAbout{};
                    break;
                case 6:
                    event = SaveReport{};
                    break;
                default:
                    event = CopyReport{};
                    break;
            }
            const auto before = state;
            update(state, event);
            if (std::holds_alternative<SaveReport>(event) ||
                std::holds_alternative<CopyReport>(event)) {
                ASSERT_EQ(state, before) << "saving and copying leave the state as it was";
            }
            // Once a run completes, the state must equal its snapshot except for about_open, which
            // the panel may still toggle.
            if (completed) {
                auto expected = *completed;
                expected.about_open = state.about_open;
                ASSERT_EQ(state, expected) << "a complete test changed";
            } else if (is_complete(state)) {
                EXPECT_EQ(state.answers.size(), 91u);
                EXPECT_FALSE(state.report.type_titles_text.empty());
                // The snapshot is taken at the step that first completes the test.
                completed = state;
                ++completions;
            } else {
                // Before completion, every step must keep position, current question, mark and
                // answers in agreement.
                expect_running_invariants(state);
            }
        }
    }
    // At least 50 of the 300 runs must complete, or the checks after completion would rarely run.
    EXPECT_GT(completions, 50) << "too few sequences reach the end to test it";
}

}  // namespace
}  // namespace yarvo
