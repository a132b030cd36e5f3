// The question texts as written, block by block; the bank shuffles copies of them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "content/dimension_blocks.hpp"

namespace yarvo {

struct QuestionRow {
    std::string_view stem;
    std::string_view option_a;
    std::string_view option_b;
};

// A block's rows, as many as the block table gives it positions.
template <std::size_t block>
using BlockRows = std::array<QuestionRow, dimension_blocks[block].size()>;

extern const BlockRows<0> extraversion_rows;  // E/I
extern const BlockRows<1> sensing_rows;       // S/N
extern const BlockRows<2> thinking_rows;      // T/F
extern const BlockRows<3> judging_rows;       // J/P

}  // namespace yarvo
