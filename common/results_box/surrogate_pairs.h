#pragma once

#include <string_view>

namespace vintrale {

// The one reading of UTF-16 surrogate pairs for the results box, in either front end's code unit
// (char16_t for Qt, wchar_t for Win32): the caret's steps, the edits and the Win32 glyph walk
// all ask here, so a pair is never whole to one of them and two halves to another.

template <typename Char> constexpr bool isHighSurrogate(Char c) {
    return c >= Char(0xD800) && c <= Char(0xDBFF);
}

template <typename Char> constexpr bool isLowSurrogate(Char c) {
    return c >= Char(0xDC00) && c <= Char(0xDFFF);
}

// True when position lies between the two halves of a pair, where no insertion point may be. A
// lone half is a character of its own: Windows hands a character beyond the basic plane over one
// half at a time, and the first half stands alone until the second comes.
template <typename Char>
constexpr bool splitsPair(std::basic_string_view<Char> text, int position) {
    const auto at = static_cast<std::size_t>(position);
    return position > 0 && at < text.size() && isLowSurrogate(text[at]) &&
           isHighSurrogate(text[at - 1]);
}

// The code point that starts at a position inside the text: a whole pair, or else the code unit
// itself (a lone half stays what it is).
template <typename Char>
constexpr char32_t codePointAt(std::basic_string_view<Char> text, int position) {
    const auto at = static_cast<std::size_t>(position);
    const auto unit = static_cast<char32_t>(text[at]);
    if (splitsPair(text, position + 1)) {
        const auto low = static_cast<char32_t>(text[at + 1]);
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    return unit;
}

} // namespace vintrale
