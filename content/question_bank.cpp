/*
 * Builds the bank in block-table order. Each block's rows are copied into its positions and then
 * shuffled only among themselves, so every question stays inside its block's range and scoring by
 * position still finds its axis. The seedless overload seeds an mt19937_64 from random_device and
 * then calls the overload that takes a generator.
 */
#include "content/question_bank.hpp"

#include <array>
#include <span>

#include "content/question_rows.hpp"

namespace yarvo {
namespace {

void append_block(QuestionBank& bank, std::span<const QuestionRow> rows, std::int64_t weight,
                  std::mt19937_64& generator) {
    // The block's start, so that every swap index stays within [first, first + rows.size()).
    const auto first = bank.size();
    for (const auto& row : rows) {
        bank.push_back(
            {std::string(row.stem), std::string(row.option_a), std::string(row.option_b), weight});
    }
    // Fisher–Yates over this block alone.
    for (auto i = rows.size() - 1; i >= 1; --i) {
        // The pick includes i itself, so a row may stay where it is; for a 21-row block, the first
        // pass draws from 0 to 20.
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(bank[first + i], bank[first + pick(generator)]);
    }
}

}  // namespace

QuestionBank build_question_bank(std::mt19937_64& generator) {
    QuestionBank bank;
    bank.reserve(question_total);
    // The order here must match dimension_blocks, since the weight comes from the same index b;
    // BlockRows already ties each span's length to its block's size.
    const std::array<std::span<const QuestionRow>, dimension_blocks.size()> rows{
        extraversion_rows, sensing_rows, thinking_rows, judging_rows};
    for (std::size_t b = 0; b < dimension_blocks.size(); ++b) {
        append_block(bank, rows[b], dimension_blocks[b].dimension.weight, generator);
    }
    return bank;
}

QuestionBank build_question_bank() {
    std::random_device source;
    std::seed_seq seed{source(), source(), source(), source()};
    std::mt19937_64 generator(seed);
    return build_question_bank(generator);
}

}  // namespace yarvo
