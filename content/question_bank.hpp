// The 91 questions of the test shuffled in the order one run presents them:
// the only header with <random>, so it reaches no widget through the state.
#pragma once

#include <random>

#include "content/question.hpp"

namespace yarvo {

// Each block shuffled with a generator seeded from the operating system.
QuestionBank build_question_bank();

// The same build with a caller's generator, so tests can repeat an order.
QuestionBank build_question_bank(std::mt19937_64& generator);

}  // namespace yarvo
