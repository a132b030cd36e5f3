// The question texts as written, block by block; the bank shuffles copies of them.
#pragma once

#include <array>
#include <string_view>

namespace yarvo {

struct QuestionRow {
    std::string_view stem;
    std::string_view option_a;
    std::string_view option_b;
};

extern const std::array<QuestionRow, 21> extraversion_rows;  // E/I
extern const std::array<QuestionRow, 26> sensing_rows;       // S/N
extern const std::array<QuestionRow, 21> thinking_rows;      // T/F
extern const std::array<QuestionRow, 23> judging_rows;       // J/P

}  // namespace yarvo
