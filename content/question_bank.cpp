#include "content/question_bank.hpp"

#include <span>

#include "content/question_rows.hpp"

namespace yarvo {
namespace {

void append_block(QuestionBank& bank, std::span<const QuestionRow> rows, std::int64_t weight,
                  std::mt19937_64& generator) {
    const auto first = bank.size();
    for (const auto& row : rows) {
        bank.push_back(
            {std::string(row.stem), std::string(row.option_a), std::string(row.option_b), weight});
    }
    // Fisher–Yates over this block alone.
    for (auto i = rows.size() - 1; i >= 1; --i) {
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(bank[first + i], bank[first + pick(generator)]);
    }
}

}  // namespace

QuestionBank build_question_bank(std::mt19937_64& generator) {
    QuestionBank bank;
    bank.reserve(question_total);
    append_block(bank, extraversion_rows, 8, generator);
    append_block(bank, sensing_rows, 4, generator);
    append_block(bank, thinking_rows, 2, generator);
    append_block(bank, judging_rows, 1, generator);
    return bank;
}

QuestionBank build_question_bank() {
    std::random_device source;
    std::seed_seq seed{source(), source(), source(), source()};
    std::mt19937_64 generator(seed);
    return build_question_bank(generator);
}

}  // namespace yarvo
