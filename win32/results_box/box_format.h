#pragma once

#include <cstdint>
#include <string>

namespace vintrale::win32 {

// A character format as the results box keeps it: a face, a size and an offset in twentieths of
// a point, the effect bits (1 bold, 2 italic, 4 underline, 8 strikeout; 16, protected, changes
// nothing drawn) and a colour laid out 0x00BBGGRR, or the automatic colour.
struct BoxFormat {
    std::wstring face;
    int sizeTwips = 0;
    int offsetTwips = 0;
    std::uint32_t effects = 0;
    std::uint32_t color = 0xFF000000u;

    bool operator==(const BoxFormat&) const = default;
};

inline constexpr std::uint32_t boxAutomaticColor = 0xFF000000u;

} // namespace vintrale::win32

namespace vintrale::win32 {

// The box's own format, which its text shows until a format is applied: 宋体, 9 points, the
// automatic colour.
inline BoxFormat boxDefaultFormat() {
    return {L"宋体", 9 * 20, 0, 0, boxAutomaticColor};
}

} // namespace vintrale::win32
