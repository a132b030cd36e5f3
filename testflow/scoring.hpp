// Turns the 91 answers into the types they allow: one per decided axis
// combination, undecided axes keeping both letters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

#include "content/dimension_blocks.hpp"
#include "content/type_code.hpp"
#include "testflow/test_state.hpp"

namespace yarvo {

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
