// Which question comes before and after the current one, found by value.
#pragma once

#include <optional>

#include "testflow/test_state.hpp"

namespace yarvo {

// Nothing on the first question and once the test is complete.
std::optional<Question> previous_question(const TestState& state);

// Nothing on the last question.
std::optional<Question> next_question(const TestState& state);

}  // namespace yarvo
