/*
 * Finds the current question's index by searching the bank for an equal question, stopping the
 * program if none matches, then offers the question on either side of that index.
 */
#include "testflow/navigation.hpp"

#include <algorithm>

#include "base/fatal.hpp"

namespace yarvo {
namespace {

std::size_t locate_current(const TestState& state) {
    const auto found =
        std::find(state.questions.begin(), state.questions.end(), state.current_question);
    if (found == state.questions.end()) {
        fatal_error("question must exist");
    }
    return static_cast<std::size_t>(found - state.questions.begin());
}

}  // namespace

std::optional<Question> previous_question(const TestState& state) {
    const auto p = locate_current(state);
    // Back is offered only when the found index equals position. Once the test is complete,
    // position is question_count, so the two no longer match.
    if (p >= 1 && p == state.position) {
        return state.questions[p - 1];
    }
    return std::nullopt;
}

std::optional<Question> next_question(const TestState& state) {
    const auto p = locate_current(state);
    if (p + 1 < state.questions.size()) {
        return state.questions[p + 1];
    }
    return std::nullopt;
}

}  // namespace yarvo
