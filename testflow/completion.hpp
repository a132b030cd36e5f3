// Completing the test: scoring the answers and joining the report texts.
#pragma once

#include "testflow/scoring.hpp"
#include "testflow/test_state.hpp"

namespace yarvo {

// Marks the test complete and fills the report; all 91 answers must be stored.
void complete_test(TestState& state);

// Appends the titles, the temperaments they select and the profiles.
void compose_report(Report& report, const CandidateTypes& candidates);

}  // namespace yarvo
