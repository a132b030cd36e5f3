// The report that closes the test.
#pragma once

#include "testflow/test_state.hpp"
#include "toolkit/element/element.hpp"

namespace yarvo {

// Type titles as the heading, then the temperament and profile texts.
Column report_content(const Report& report);

}  // namespace yarvo
