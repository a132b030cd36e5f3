/*
 * Tests previous_question and next_question, which find the neighbours of the current question in
 * the state's question bank. It also checks that update with PreviousQuestion walks back through
 * the same bank. Each state is the seeded fixture moved to a chosen position by at_position. The
 * edge cases are the two ends of the bank, a completed state, stems that repeat, and a current
 * question absent from the bank, which must abort.
 */
#include "testflow/navigation.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures.hpp"
#include "testflow/update.hpp"

namespace yarvo {
namespace {

// Sets position and current_question together, so the rule that current_question equals
// questions[position] still holds.
TestState at_position(std::size_t p) {
    auto state = testing::seeded_state();
    state.position = p;
    state.current_question = state.questions[p];
    return state;
}

TEST(Navigation, FirstQuestionHasNextButNoPrevious) {
    const auto state = at_position(0);
    EXPECT_EQ(previous_question(state), std::nullopt);
    EXPECT_EQ(next_question(state), state.questions[1]);
}

TEST(Navigation, LastQuestionHasPreviousButNoNext) {
    const auto state = at_position(90);
    EXPECT_EQ(previous_question(state), state.questions[89]);
    EXPECT_EQ(next_question(state), std::nullopt);
}

TEST(Navigation, NoPreviousOnceComplete) {
    auto state = at_position(90);
    // A position equal to question_total marks completion, so previous_question gives nothing even
    // though the last question is still held.
    state.position = question_total;
    EXPECT_EQ(previous_question(state), std::nullopt);
}

TEST(Navigation, BackFromFiveReachesTheFirstQuestionAndStops) {
    auto state = at_position(5);
    // Counts 4, 3, 2, 1, 0. With an unsigned counter, expected >= 0 would always hold; expected +
    // 1 > 0 ends the loop once the counter wraps past zero.
    for (std::size_t expected = 4; expected + 1 > 0; --expected) {
        update(state, PreviousQuestion{});
        EXPECT_EQ(state.position, expected);
        EXPECT_EQ(state.current_question, state.questions[expected]);
    }
    EXPECT_EQ(previous_question(state), std::nullopt);
    // At position 0 a further Back must change no field, as checked by the state's equality.
    const auto before = state;
    update(state, PreviousQuestion{});
    EXPECT_EQ(state, before);
}

// Questions sharing a stem are told apart by their options and weights.
TEST(Navigation, SharedStemIsFoundAtItsOwnPosition) {
    const auto bank = testing::seeded_state().questions;
    std::size_t shared = 0;
    // Skips both ends so that every checked position has a neighbour on each side.
    for (std::size_t p = 1; p + 1 < bank.size(); ++p) {
        const auto same_stem = [&](const Question& q) { return q.stem == bank[p].stem; };
        // Only stems found at least twice in the bank count, so the test passes only if the lookup
        // tells twins apart by more than their stem.
        if (std::count_if(bank.begin(), bank.end(), same_stem) < 2) {
            continue;
        }
        ++shared;
        const auto state = at_position(p);
        EXPECT_EQ(previous_question(state), bank[p - 1]) << p;
        EXPECT_EQ(next_question(state), bank[p + 1]) << p;
    }
    EXPECT_GE(shared, 2u) << "no two questions between the ends share a stem";
}

TEST(NavigationDeathTest, QuestionOutsideTheBankStops) {
    auto state = at_position(3);
    // Appending a character to the stem gives a question equal to none in the bank, so both
    // lookups must end the process with their message.
    state.current_question.stem += "？";
    EXPECT_DEATH(previous_question(state), "question must exist");
    EXPECT_DEATH(next_question(state), "question must exist");
}

}  // namespace
}  // namespace yarvo
