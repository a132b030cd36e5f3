#include "testflow/scoring.hpp"

#include <algorithm>

#include "base/fatal.hpp"

namespace yarvo {

CandidateTypes::CandidateTypes(std::initializer_list<TypeIndex> values) {
    for (auto value : values) {
        push_back(value);
    }
}

void CandidateTypes::push_back(TypeIndex value) {
    if (count_ == values_.size()) {
        fatal_error("at most sixteen candidate types");
    }
    values_[count_++] = value;
}

bool operator==(const CandidateTypes& a, const CandidateTypes& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

namespace {

// A block's average of answer values decides its axis for the A-letter when it
// is greater than the first, for the B-letter when it is less than the second,
// and leaves it undecided from one to the other, both included.
constexpr double a_letter_above = 0.6;
constexpr double b_letter_below = 0.4;

// The weights one block allows: its weight alone (A-letter), 0 alone
// (B-letter), or 0 then its weight (undecided).
struct Choices {
    std::array<std::uint8_t, 2> weights{};
    std::size_t count = 0;
};

Choices block_choices(const std::map<std::size_t, AnswerValue>& answers,
                      const DimensionBlock& block) {
    double sum = 0.0;
    for (auto position = block.first; position < block.end; ++position) {
        const auto found = answers.find(position);
        if (found == answers.end()) {
            fatal_error("every question must be answered before scoring");
        }
        sum += static_cast<double>(found->second);
    }
    const double average = sum / static_cast<double>(block.size());

    Choices choices;
    if (average > a_letter_above) {
        choices.weights[choices.count++] = block.dimension.weight;
        return choices;
    }
    choices.weights[choices.count++] = 0;
    if (average >= b_letter_below) {
        choices.weights[choices.count++] = block.dimension.weight;
    }
    return choices;
}

}  // namespace

CandidateTypes score_answers(const std::map<std::size_t, AnswerValue>& answers) {
    std::array<Choices, dimension_blocks.size()> choices;
    std::transform(dimension_blocks.begin(), dimension_blocks.end(), choices.begin(),
                   [&](const DimensionBlock& block) { return block_choices(answers, block); });

    CandidateTypes candidates;
    const auto& [ei, sn, tf, jp] = choices;
    for (std::size_t a = 0; a < ei.count; ++a) {
        for (std::size_t b = 0; b < sn.count; ++b) {
            for (std::size_t c = 0; c < tf.count; ++c) {
                for (std::size_t d = 0; d < jp.count; ++d) {
                    const int w = ei.weights[a] + sn.weights[b] + tf.weights[c] + jp.weights[d];
                    candidates.push_back(static_cast<TypeIndex>(15 - w));
                }
            }
        }
    }
    return candidates;
}

}  // namespace yarvo
