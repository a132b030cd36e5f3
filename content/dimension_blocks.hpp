// The four axes and the bank positions of their blocks: the one table the bank
// is built by and scoring reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

// In test order, each block starting where the one before ends.
inline constexpr std::array<DimensionBlock, 4> dimension_blocks{{
    {{'I', 'E', 8}, 0, 21},
    {{'S', 'N', 4}, 21, 47},
    {{'T', 'F', 2}, 47, 68},
    {{'J', 'P', 1}, 68, 91},
}};

}  // namespace yarvo
