// The one operation that applies an event to the test state.
#pragma once

#include <cstddef>

#include "testflow/test_state.hpp"

namespace yarvo {

// Events the screen could not have offered (Continue on an unanswered
// question, anything but the about panel once complete) are ignored.
void update(TestState& state, const TestEvent& event);

// Makes q current at position p and restores its stored answer as the mark.
void move_to_question(TestState& state, Question q, std::size_t p);

void restore_answer_marks(TestState& state);

}  // namespace yarvo
