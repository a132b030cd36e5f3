// The sixteen types: their index and their four-letter code.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace yarvo {

// 0 to 15: the sum of the weights of the axes on which the type has its
// E, N, F or P letter (8, 4, 2, 1).
using TypeIndex = std::uint8_t;

inline constexpr std::size_t type_total = 16;

// Letters in axis order E/I, S/N, T/F, J/P.
using TypeCode = std::string_view;

inline constexpr std::array<TypeCode, type_total> type_codes{
    "ISTJ", "ISTP", "ISFJ", "ISFP", "INTJ", "INTP", "INFJ", "INFP",
    "ESTJ", "ESTP", "ESFJ", "ESFP", "ENTJ", "ENTP", "ENFJ", "ENFP",
};

}  // namespace yarvo
