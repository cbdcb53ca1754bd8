#pragma once

namespace vintrale {

// The characters the count box 编辑框2 takes as typed text: the digits and "-".
constexpr bool isCountCharacter(char32_t character) {
    return (character >= U'0' && character <= U'9') || character == U'-';
}

// Whether a character typed into the count box reaches it. Control characters (Backspace,
// Ctrl+V and the like) are keys, not typed text, and always pass; of the rest only the count's
// own characters do. A front end that sees a character beyond the Basic Multilingual Plane as
// two UTF-16 halves may ask for each: neither half passes.
constexpr bool keptInCountBox(char32_t typed) {
    if (typed < U' ' || typed == 0x7F) {
        return true;
    }
    return isCountCharacter(typed);
}

} // namespace vintrale
