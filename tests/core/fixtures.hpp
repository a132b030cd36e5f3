// Small builders shared by the core tests.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <random>
#include <string_view>

#include "testflow/scoring.hpp"
#include "testflow/test_state.hpp"

namespace yarvo::testing {

// Unicode characters of a UTF-8 text.
inline std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    }
    return count;
}

inline TestState seeded_state(std::uint64_t seed = 1) {
    std::mt19937_64 generator(seed);
    return create_test_state(build_question_bank(generator));
}

// All 91 answers, with the first `counts[b]` positions of block b answered A (1)
// and the rest B (0).
inline std::map<std::size_t, AnswerValue> answers_with_counts(std::array<std::size_t, 4> counts) {
    std::map<std::size_t, AnswerValue> answers;
    for (std::size_t b = 0; b < dimension_blocks.size(); ++b) {
        const auto& block = dimension_blocks[b];
        for (auto p = block.first; p < block.end; ++p) {
            answers[p] = p - block.first < counts[b] ? 1u : 0u;
        }
    }
    return answers;
}

}  // namespace yarvo::testing
