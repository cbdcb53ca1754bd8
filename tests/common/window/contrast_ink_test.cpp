/*
 * Checks which ink contrastInkOf picks for a number's GdiColour: link for the blues and text for
 * the other colours listed, the system's automatic colour included.
 */
#include "common/core/char_format.h"
#include "common/window/contrast_ink.h"

#include <gtest/gtest.h>

namespace vintrale {
namespace {

TEST(ContrastInk, BlueNumbersTakeTheLinkColourAndEveryOtherTheText) {
    struct Case {
        const char* what;
        GdiColour colour;
        ContrastInk ink;
    };
    // GdiColour keeps blue in the high byte, so 0x800000 is a dark blue; purple, with equal red
    // and blue, falls to text.
    const Case cases[] = {
        {"the red numbers", pureRed, ContrastInk::text},
        {"the blue numbers", pureBlue, ContrastInk::link},
        {"the system's own text colour", automaticColor, ContrastInk::text},
        {"black typed text", 0x000000, ContrastInk::text},
        {"a dark blue", 0x800000, ContrastInk::link},
        {"purple, as much red as blue", 0x800080, ContrastInk::text},
        {"green", 0x00FF00, ContrastInk::text},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(contrastInkOf(c.colour), c.ink) << c.what;
    }
}

} // namespace
} // namespace vintrale
