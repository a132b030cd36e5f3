// What holds of a test state at every step before completion; shared by the
// core's random event sequences and the window's random input.
#pragma once

#include <gtest/gtest.h>

#include "testflow/test_state.hpp"

namespace yarvo::testing {

inline void expect_running_invariants(const TestState& state) {
    ASSERT_LT(state.position, state.question_count);
    EXPECT_EQ(state.current_question, state.questions[state.position]);
    const auto stored = state.answers.find(state.position);
    EXPECT_EQ(state.answered, stored != state.answers.end());
    EXPECT_EQ(state.selected_option,
              stored != state.answers.end() ? std::optional(stored->second) : std::nullopt);
    for (const auto& [position, value] : state.answers) {
        EXPECT_LE(value, 1u);
        EXPECT_LT(position, state.question_count);
    }
}

}  // namespace yarvo::testing
