#include "win32/results_box/editing_rules.h"

#include <algorithm>
#include <cwctype>

namespace vintrale::win32 {

namespace {

bool isHigh(wchar_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLow(wchar_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Letters and digits, the ideographs, and both halves of a pair (what lies beyond the basic
// plane is taken as part of a word).
bool isWordCharacter(wchar_t c) {
    return std::iswalnum(static_cast<std::wint_t>(c)) != 0 || (c >= 0x3400 && c <= 0x9FFF) ||
           isHigh(c) || isLow(c);
}

} // namespace

std::pair<int, int> wordAround(std::wstring_view text, int position) {
    const int length = static_cast<int>(text.size());
    int from = std::clamp(position, 0, length);
    int to = from;
    while (from > 0 && isWordCharacter(text[static_cast<std::size_t>(from) - 1])) {
        --from;
    }
    while (to < length && isWordCharacter(text[static_cast<std::size_t>(to)])) {
        ++to;
    }
    return {from, to};
}

} // namespace vintrale::win32
