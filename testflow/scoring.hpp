// Turns the 91 answers into the types they allow: one per decided axis
// combination, undecided axes keeping both letters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

#include "content/type_code.hpp"
#include "testflow/test_state.hpp"

namespace yarvo {

struct Dimension {
    char a_letter;  // answer value 1
    char b_letter;  // answer value 0
    std::uint8_t weight;
};

struct DimensionBlock {
    Dimension dimension;
    std::size_t first;  // bank positions [first, end)
    std::size_t end;

    constexpr std::size_t size() const { return end - first; }
};

inline constexpr std::array<DimensionBlock, 4> dimension_blocks{{
    {{'I', 'E', 8}, 0, 21},
    {{'S', 'N', 4}, 21, 47},
    {{'T', 'F', 2}, 47, 68},
    {{'J', 'P', 1}, 68, question_total},
}};

// 1, 2, 4, 8 or 16 distinct types in strictly descending index order.
class CandidateTypes {
public:
    CandidateTypes() = default;
    CandidateTypes(std::initializer_list<TypeIndex> values);

    void push_back(TypeIndex value);
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const TypeIndex* begin() const { return values_.data(); }
    const TypeIndex* end() const { return values_.data() + count_; }

    friend bool operator==(const CandidateTypes& a, const CandidateTypes& b);

private:
    std::array<TypeIndex, type_total> values_{};
    std::size_t count_ = 0;
};

// Every position 0 to 90 must hold an answer; a gap stops the program.
CandidateTypes score_answers(const std::map<std::size_t, AnswerValue>& answers);

}  // namespace yarvo
