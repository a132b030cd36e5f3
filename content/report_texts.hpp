// The fixed texts the report is joined from. Every lookup hands out a view of a
// constant built into the program; nothing is allocated.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "content/type_code.hpp"

namespace yarvo {

// Leading and trailing line breaks of these texts are part of the data: the
// report is plain concatenation.
using TypeTitle = std::string_view;
using TypeProfile = std::string_view;

struct TemperamentProfile {
    std::string_view group;                            // "SJ", "SP", "NF" or "NT"
    std::span<const std::string_view> selection_keys;  // found in the type-title text
    std::string_view text;
};

inline constexpr std::string_view completion_text = "恭喜您，已经完成测试";

// index must be below 16.
TypeTitle type_title(TypeIndex index);
TypeProfile type_profile(TypeIndex index);

// SJ, SP, NF, NT, in that order.
std::span<const TemperamentProfile, 4> temperament_profiles();

}  // namespace yarvo
