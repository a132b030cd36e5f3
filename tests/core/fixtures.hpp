// Small builders shared by the core tests.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <random>
#include <string_view>

#include "content/question_bank.hpp"
#include "testflow/scoring.hpp"
#include "testflow/test_state.hpp"
#include "testflow/update.hpp"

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

// The answers that give a type: in each block b (E/I, S/N, T/F, J/P) the first
// a_counts[b] questions answered with option A (1), the rest with B (0).
using ACounts = std::array<std::size_t, dimension_blocks.size()>;

// Every axis left undecided: a report of all sixteen candidates.
inline constexpr ACounts sixteen_candidates{10, 13, 10, 12};

// The answer at position, which lies before question_total.
inline AnswerValue answer_for(const ACounts& a_counts, std::size_t position) {
    std::size_t b = 0;
    while (position >= dimension_blocks[b].end) ++b;
    return position - dimension_blocks[b].first < a_counts[b] ? 1u : 0u;
}

// All the answers at once.
inline std::map<std::size_t, AnswerValue> answers_with_counts(const ACounts& a_counts) {
    std::map<std::size_t, AnswerValue> answers;
    for (std::size_t p = 0; p < question_total; ++p) answers[p] = answer_for(a_counts, p);
    return answers;
}

// A run answered to its report with the answers of answers_with_counts.
inline TestState completed(const ACounts& a_counts) {
    auto state = seeded_state();
    for (std::size_t p = 0; p < question_total; ++p) {
        update(state, OptionChosen{answer_for(a_counts, p)});
    }
    return state;
}

}  // namespace yarvo::testing
