// Stops the program on a broken internal invariant.
#pragma once

#include <string_view>

namespace yarvo {

[[noreturn]] void fatal_error(std::string_view message);

}  // namespace yarvo
