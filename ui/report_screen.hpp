// The report that closes the test.
#pragma once

#include <vector>

#include "testflow/test_state.hpp"
#include "toolkit/element/element.hpp"

namespace yarvo {

using namespace kit;

// Type titles as the heading, then the temperament and profile texts.
Column report_content(const Report& report);

// What the report screen offers in its menus: copying the whole report, and
// saving it (also Ctrl+S).
std::vector<Command> report_commands();

}  // namespace yarvo
