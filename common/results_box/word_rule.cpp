#include "common/results_box/word_rule.h"

#include <algorithm>
#include <iterator>

namespace vintrale {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Sorted and apart, for a binary search.
constexpr Range wordRanges[] = {
    {0x0030, 0x0039},   {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6},
    {0x00F8, 0x024F},   {0x0386, 0x0386}, {0x0388, 0x038A}, {0x038C, 0x038C}, {0x038E, 0x03A1},
    {0x03A3, 0x03CE},   {0x0400, 0x0481}, {0x048A, 0x04FF}, {0x1E00, 0x1EFF}, {0x3005, 0x3007},
    {0x3041, 0x3096},   {0x30A1, 0x30FA}, {0x30FC, 0x30FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xAC00, 0xD7A3},   {0xF900, 0xFAFF}, {0xFF10, 0xFF19}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A},
    {0x20000, 0x3FFFF},
};

} // namespace

bool isWordCodePoint(char32_t c) {
    // The first range after c, if any, tells: c is in the one before it or in none.
    const auto* const after =
        std::upper_bound(std::begin(wordRanges), std::end(wordRanges), c,
                         [](char32_t value, const Range& r) { return value < r.first; });
    return after != std::begin(wordRanges) && c <= std::prev(after)->last;
}

} // namespace vintrale
