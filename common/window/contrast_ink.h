#pragma once

#include "common/skin_format/skin_look.h"

namespace vintrale {

// The two inks a high-contrast scheme offers for the results box's numbers. A scheme gives few
// colours, and none of them is sure to be red: the red numbers take its text colour and the
// blue ones its link colour (the hot-track colour on Windows), which every such scheme sets
// apart from the text; the "+" before each blue number marks it as well.
enum class ContrastInk { text, link };

// Which ink a character's own colour becomes while high contrast is on: blue ones (more blue in
// them than red) the link colour, every other one the text colour.
constexpr ContrastInk contrastInkOf(GdiColour colour) {
    const unsigned red = colour & 0xFFu;
    const unsigned blue = (colour >> 16) & 0xFFu;
    return blue > red ? ContrastInk::link : ContrastInk::text;
}

} // namespace vintrale
