// One two-option question, and the bank a run presents them from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/dimension_blocks.hpp"

namespace yarvo {

struct Question {
    std::string stem;
    std::string option_a;  // leans to I, S, T or J; records answer value 1
    std::string option_b;  // leans to E, N, F or P; records answer value 0
    std::int64_t weight = 0;

    friend bool operator==(const Question&, const Question&) = default;
};

// Position 0 to 90 is a question's identity for answers and scoring.
using QuestionBank = std::vector<Question>;

inline constexpr std::size_t question_total = dimension_blocks.back().end;

}  // namespace yarvo
