/*
 * Checks the built question bank. Each position carries its block's weight, all questions are
 * distinct and within character limits, and some source rows read exactly as quoted. One shared
 * stem sits in two blocks. Shuffling keeps each block's questions inside it while spreading them
 * evenly over its positions. Builds without a generator give different orders, and the seeded
 * builds make the spread check repeatable.
 */
#include "content/question_bank.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "content/dimension_blocks.hpp"
#include "content/question_rows.hpp"
#include "fixtures.hpp"

namespace yarvo {
namespace {

using testing::characters;

TEST(QuestionBank, BlocksHoldTheirOwnQuestionsAndWeights) {
    const auto bank = build_question_bank();
    // ASSERT stops here, since the loop below indexes positions up to the last block's end.
    ASSERT_EQ(bank.size(), question_total);
    for (const auto& block : dimension_blocks) {
        for (auto p = block.first; p < block.end; ++p) {
            // Each block's questions share its weight, so this fails if a question lands outside
            // its own block.
            EXPECT_EQ(bank[p].weight, block.dimension.weight) << "position " << p;
        }
    }
}

TEST(QuestionBank, AllQuestionsAreDistinctAndWithinLengthLimits) {
    const auto bank = build_question_bank();
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const auto& q = bank[i];
        // Limits count Unicode characters rather than UTF-8 bytes.
        EXPECT_GE(characters(q.stem), 3u) << q.stem;
        EXPECT_LE(characters(q.stem), 45u) << q.stem;
        for (const auto& option : {q.option_a, q.option_b}) {
            EXPECT_GE(characters(option), 2u) << option;
            EXPECT_LE(characters(option), 86u) << option;
        }
        EXPECT_EQ(q.stem.find('\n'), std::string::npos);
        // Each pair is compared once, with j starting after i: 91 questions give 4095 comparisons.
        for (std::size_t j = i + 1; j < bank.size(); ++j) {
            EXPECT_NE(q, bank[j]) << "positions " << i << " and " << j;
        }
    }
}

TEST(QuestionBank, QuotedRowsStandAsWritten) {
    // These read the source row arrays rather than a built bank, so fixed indices can be used.
    EXPECT_EQ(extraversion_rows[0].stem, "需要和陌生人交流的场合中，你通常是：");
    EXPECT_EQ(extraversion_rows[0].option_b, "感到自在，并迅速融入对话。");
    EXPECT_EQ(sensing_rows[0].option_a, "哦哦，新开了一家店啊。");
    EXPECT_EQ(thinking_rows[0].option_a, "说话直接但逻辑性强、理性思考的组员。");
    EXPECT_EQ(judging_rows[0].stem, "你和好友决定去旅行，确定好出行地点后你会选择：");
    EXPECT_EQ(sensing_rows[19].option_b, "想象未来的各种可能。");
    // No full stop ends this option; it is quoted that way.
    EXPECT_EQ(judging_rows[22].option_b, "为了喜欢探索而频繁换工作，以更开放的态度看待工作");
    // The two stems with a blank are quoted too; their rows may sit anywhere in the block.
    const auto has_stem = [](const auto& rows, std::string_view stem) {
        return std::ranges::any_of(rows, [&](const QuestionRow& row) { return row.stem == stem; });
    };
    EXPECT_TRUE(has_stem(sensing_rows, "你更喜欢___的艺术："));
    EXPECT_TRUE(has_stem(judging_rows, "你更喜欢按照____做事情："));
}

TEST(QuestionBank, SharedStemBelongsToTwoDifferentQuestionsInTheirOwnBlocks) {
    const auto bank = build_question_bank();
    std::vector<std::size_t> found;
    for (std::size_t p = 0; p < bank.size(); ++p) {
        if (bank[p].stem == "你更喜欢：") {
            found.push_back(p);
        }
    }
    // ASSERT keeps found[1] from being read when fewer than two positions hold the stem.
    ASSERT_EQ(found.size(), 2u);
    // Positions are pushed in ascending order, so the first must lie in 21 to 46 and the second at
    // 68 or later.
    EXPECT_GE(found[0], 21u);
    EXPECT_LT(found[0], 47u);
    EXPECT_GE(found[1], 68u);
    // The two questions share the stem, so they must differ in their options or weight.
    EXPECT_NE(bank[found[0]], bank[found[1]]);
}

TEST(QuestionBank, TwoBuildsHoldTheSameQuestionsInEachBlockButShuffled) {
    const auto first = build_question_bank();
    const auto second = build_question_bank();
    for (const auto& block : dimension_blocks) {
        auto a = std::vector(first.begin() + static_cast<long>(block.first),
                             first.begin() + static_cast<long>(block.end));
        auto b = std::vector(second.begin() + static_cast<long>(block.first),
                             second.begin() + static_cast<long>(block.end));
        // is_permutation ignores order, so this checks only that both builds hold the same
        // questions in the block.
        EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), b.begin(), b.end()));
    }
    // Equal orders of all four blocks have odds below 1 in 10^80.
    EXPECT_NE(first, second);
}

// Over many seeded builds every question of a block lands on every position of
// it about equally often. Seeds are fixed, so the check is repeatable.
TEST(QuestionBank, ShuffleReachesEveryPositionEvenly) {
    constexpr int builds = 4000;
    std::mt19937_64 generator(20261216);
    // The reference build fixes a numbering: a question's row is its index in this bank.
    const auto reference = build_question_bank(generator);
    std::map<std::pair<std::size_t, std::size_t>, int> seen;  // (row, position) -> count
    for (int i = 0; i < builds; ++i) {
        const auto bank = build_question_bank(generator);
        for (const auto& block : dimension_blocks) {
            for (auto p = block.first; p < block.end; ++p) {
                // The search covers only the question's own block of the reference. The offset is
                // taken from the bank's start, so row and position share one numbering.
                const auto row =
                    std::find(reference.begin() + static_cast<long>(block.first),
                              reference.begin() + static_cast<long>(block.end), bank[p]) -
                    reference.begin();
                ++seen[{static_cast<std::size_t>(row), p}];
            }
        }
    }
    for (const auto& block : dimension_blocks) {
        // For a block of 21 questions, expected is 4000 / 21, about 190.5, so each count must fall
        // between about 114.3 and 266.7.
        const double expected = double(builds) / double(block.size());
        for (auto row = block.first; row < block.end; ++row) {
            for (auto p = block.first; p < block.end; ++p) {
                const int count = seen[{row, p}];
                EXPECT_GT(count, expected * 0.6) << "row " << row << " position " << p;
                EXPECT_LT(count, expected * 1.4) << "row " << row << " position " << p;
            }
        }
    }
}

}  // namespace
}  // namespace yarvo
