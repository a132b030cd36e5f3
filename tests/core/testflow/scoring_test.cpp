/*
 * Tests score_answers, which turns a full set of answers into candidate type indices, largest
 * first. answers_with_counts builds the answers from the number of A-answers in each of the four
 * dimension blocks, so each case is written as four counts. A parameterised table probes every
 * block's thresholds, and a loop checks all sixteen decided codes against type_codes. A shuffle
 * shows that only the counts matter, and a death test requires every position to be answered.
 */
#include "testflow/scoring.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "fixtures.hpp"

namespace yarvo {
namespace {

using testing::answers_with_counts;

// Returns the position of code in type_codes; an unknown code gives type_codes.size().
TypeIndex index_of(std::string_view code) {
    return static_cast<TypeIndex>(std::find(type_codes.begin(), type_codes.end(), code) -
                                  type_codes.begin());
}

struct CountCase {
    const char* name;
    std::array<std::size_t, 4> counts;  // A-answers per block: E/I, S/N, T/F, J/P
    // Candidate indices in the exact order score_answers must return them.
    CandidateTypes expected;
};

// Prints only the case name, so gtest output shows which row failed.
void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.name;
}

// Every block at its edges: the lowest count deciding A, the two ends of the
// undecided band, the highest count deciding B. Other blocks held decided.
const CountCase count_cases[] = {
    {"all_a", {21, 26, 21, 23}, {0}},
    {"all_b", {0, 0, 0, 0}, {15}},
    {"ei_13_decides_i", {13, 26, 21, 23}, {0}},
    {"ei_12_undecided", {12, 26, 21, 23}, {8, 0}},
    {"ei_9_undecided", {9, 26, 21, 23}, {8, 0}},
    {"ei_8_decides_e", {8, 26, 21, 23}, {8}},
    {"sn_16_decides_s", {21, 16, 21, 23}, {0}},
    {"sn_15_undecided", {21, 15, 21, 23}, {4, 0}},
    {"sn_11_undecided", {21, 11, 21, 23}, {4, 0}},
    {"sn_10_decides_n", {21, 10, 21, 23}, {4}},
    {"tf_13_decides_t", {21, 26, 13, 23}, {0}},
    {"tf_12_undecided", {21, 26, 12, 23}, {2, 0}},
    {"tf_9_undecided", {21, 26, 9, 23}, {2, 0}},
    {"tf_8_decides_f", {21, 26, 8, 23}, {2}},
    {"jp_14_decides_j", {21, 26, 21, 14}, {0}},
    {"jp_13_undecided", {21, 26, 21, 13}, {1, 0}},
    {"jp_10_undecided", {21, 26, 21, 10}, {1, 0}},
    {"jp_9_decides_p", {21, 26, 21, 9}, {1}},
    {"ei_and_jp_open_s_f", {10, 20, 5, 12}, {11, 10, 3, 2}},
    {"only_jp_open_i_n_t", {18, 3, 19, 11}, {5, 4}},
    {"only_tf_open_i_n_j", {18, 3, 10, 20}, {6, 4}},
    {"all_open", {10, 13, 10, 12}, {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
};

class ScoringByCount : public ::testing::TestWithParam<CountCase> {};

// Worked case ei_and_jp_open_s_f, counts 10/20/5/12. E/I 10 is undecided, giving 0 or 8. S/N 20
// decides S, adding 0. T/F 5 decides F, adding 2. J/P 12 is undecided, giving 0 or 1. The
// candidates are therefore 11, 10, 3, 2.
TEST_P(ScoringByCount, GivesTheCandidatesInDescendingOrder) {
    const auto& c = GetParam();
    // Equality checks both which candidates appear and their descending order.
    EXPECT_EQ(score_answers(answers_with_counts(c.counts)), c.expected);
}

// Names each instance after its case rather than a number.
INSTANTIATE_TEST_SUITE_P(Counts, ScoringByCount, ::testing::ValuesIn(count_cases),
                         [](const auto& test) { return std::string(test.param.name); });

// A decided type for each of the sixteen codes: 21/26/21/23 A-answers for the
// A-letter, none for the B-letter.
TEST(Scoring, EachDecidedCodeGivesItsOwnIndex) {
    // Each code gets a full block of A-answers where its letter is the A-letter and none where it
    // is the B-letter.
    for (TypeIndex i = 0; i < type_total; ++i) {
        const std::string_view code = type_codes[i];
        std::array<std::size_t, 4> counts{};
        for (std::size_t axis = 0; axis < 4; ++axis) {
            const auto& block = dimension_blocks[axis];
            // block.size() is the largest possible count, so every axis lies as far from the
            // undecided band as it can.
            counts[axis] = code[axis] == block.dimension.a_letter ? block.size() : 0;
        }
        EXPECT_EQ(score_answers(answers_with_counts(counts)), CandidateTypes{i}) << code;
        // Also checks that type_codes lists codes in index order, so index_of inverts the table.
        EXPECT_EQ(index_of(code), i);
    }
}

// Only how many answers of a block lean to A matters, not where they stand.
TEST(Scoring, OnlyTheCountWithinABlockMatters) {
    // 13 decides I, 16 decides S, 8 decides F, and 10 leaves J/P open, giving 2 + 1 = 3 and 2.
    auto answers = answers_with_counts({13, 16, 8, 10});
    const auto expected = score_answers(answers);
    // The fixed seed gives the same shuffles on every run.
    std::mt19937_64 generator(7);
    for (int round = 0; round < 20; ++round) {
        for (const auto& block : dimension_blocks) {
            std::vector<AnswerValue> values;
            for (auto p = block.first; p < block.end; ++p) values.push_back(answers[p]);
            std::shuffle(values.begin(), values.end(), generator);
            // Writes the shuffled values back into the same block, so each block keeps its count
            // while the order changes. The shuffles build up over the 20 rounds.
            for (auto p = block.first; p < block.end; ++p) answers[p] = values[p - block.first];
        }
        EXPECT_EQ(score_answers(answers), expected);
    }
    EXPECT_EQ(expected, (CandidateTypes{3, 2}));  // ISFP, ISFJ
}

TEST(ScoringDeathTest, AMissingAnswerStops) {
    // Tries a gap at the first position, a middle one and the last one (90). Erasing any single
    // answer must abort.
    for (const std::size_t gap : {0u, 46u, 90u}) {
        auto answers = answers_with_counts({21, 26, 21, 23});
        answers.erase(gap);
        EXPECT_DEATH(score_answers(answers), "every question must be answered") << gap;
    }
}

}  // namespace
}  // namespace yarvo
