// The modal about panel laid over either screen.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/element/element.hpp"

namespace yarvo {

using namespace kit;

// The maker's reserved example names, until the program has a site of its own.
inline constexpr std::string_view maker_site_host = "yarvo.example";
inline constexpr std::string_view feedback_address = "feedback@yarvo.example";

// The box of texts, picture and "确定" button; picture_path may be empty.
Element about_box(std::string picture_path);

// The screen at the bottom, the box in a modal layer on top.
Stack about_layers(Element screen, std::string picture_path);

// The working directory followed by "/image/z.png", in UTF-8, or empty when
// the directory cannot be determined.
std::string about_picture_path();

}  // namespace yarvo
