// The Win32 engine's look, read from the style sheet both engines share.

#include "common/skin_format/skin_look.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace vintrale {
namespace {

// Each expected colour is the sheet's #RRGGBB with red moved to the low byte, so #EEF2F7 becomes
// 0xf7f2ee and #2563eb becomes 0xeb6325; the three-digit #fff expands to 0xffffff.
TEST(SkinLook, ReadsTheColoursAndRadiiOfTheRulesItKnows) {
    // The sheet mixes what the reader must cope with: a comment holding braces, a selector list,
    // declarations spread over several lines, pseudo-states, and properties such as padding that
    // no case checks.
    const SkinLook look = readSkinLook(R"(
        /* a comment { with a brace } */
        QWidget { background-color: #EEF2F7; }
        QGroupBox {
            background-color: #fff;
            border: 1px solid #d4dbe5;
            border-radius: 10px;
        }
        QGroupBox QLabel, QLabel { color: #1e293b }
        QPushButton { background-color: #2563eb; color: #ffffff; border: 1px solid #1d4ed8;
                      border-radius: 5px; padding: 3px 6px; }
        QPushButton:hover { background-color: #3b82f6; border-color: #2563eb; }
        QPushButton:focus { border: 3px solid #172554; }
        QLineEdit:focus { border: 1px solid #123456; }
    )");
    struct Case {
        const char* what;
        std::uint32_t actual;
        std::uint32_t expected;
    };
    // The card border is taken from the colour inside the border shorthand, the hover border from
    // border-color alone, and the focus width from the shorthand's pixel count.
    const Case cases[] = {
        {"background, upper-case digits", look.background, 0xf7f2ee},
        {"card fill, three digits", look.cardFill, 0xffffff},
        {"card border from the border shorthand", look.cardBorder, 0xe5dbd4},
        {"card radius", static_cast<std::uint32_t>(look.cardRadius), 10},
        {"label text from a selector list", look.text, 0x3b291e},
        {"button fill", look.buttonFill, 0xeb6325},
        {"button text", look.buttonText, 0xffffff},
        {"button radius", static_cast<std::uint32_t>(look.buttonRadius), 5},
        {"hover fill", look.buttonHoverFill, 0xf6823b},
        {"hover border from border-color", look.buttonHoverBorder, 0xeb6325},
        {"focus border colour", look.buttonFocusBorder, 0x542517},
        {"focus border width", static_cast<std::uint32_t>(look.buttonFocusBorderWidth), 3},
        {"edit focus border", look.editFocusBorder, 0x563412},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

TEST(SkinLook, WhatTheSheetDoesNotGiveKeepsItsValue) {
    // A default-built SkinLook is the baseline: each malformed or unknown input must leave
    // background and card radius exactly as constructed.
    const SkinLook defaults;
    const struct {
        const char* what;
        const char* sheet;
    } cases[] = {
        {"empty sheet", ""},
        {"unknown selectors only", "QSlider { background-color: #000000; }"},
        {"a colour that is no colour", "QWidget { background-color: blue; }"},
        {"a colour of the wrong length", "QWidget { background-color: #12345; }"},
        {"a block never closed", "QWidget { background-color: #000000;"},
        {"a comment never closed", "/* QWidget { background-color: #000000; }"},
        {"a radius without its unit", "QGroupBox { border-radius: 8; }"},
        {"a state's rule is not the plain one", "QWidget:disabled { background-color: #000; }"},
    };
    // The last case shows that a rule with a state such as disabled is not taken as the plain
    // QWidget rule.
    for (const auto& c : cases) {
        const SkinLook look = readSkinLook(c.sheet);
        EXPECT_EQ(look.background, defaults.background) << c.what;
        EXPECT_EQ(look.cardRadius, defaults.cardRadius) << c.what;
    }
}

// Radii and borders grow with the dpi, colours stay; a border stays at least one pixel wide.
TEST(SkinLook, LengthsFollowTheDpiAndColoursStay) {
    // Only the lengths are set; the colours keep their defaults and are compared below to show
    // scaling leaves them as they were.
    SkinLook given;
    given.cardRadius = 8;
    given.buttonRadius = 6;
    given.buttonFocusBorderWidth = 2;
    given.lineWidth = 1;
    const struct {
        int dpi;
        int cardRadius;
        int buttonRadius;
        int focusWidth;
        int lineWidth;
    } cases[] = {
        {96, 8, 6, 2, 1},    {120, 10, 8, 3, 1}, {144, 12, 9, 3, 2},
        {192, 16, 12, 4, 2}, {48, 4, 3, 1, 1},
    };
    // Lengths are scaled by dpi / 96 and rounded to nearest with halves up: at 120 dpi a radius of
    // 6 gives 7.5, hence 8, and a width of 2 gives 2.5, hence 3; at 144 dpi a line width of 1
    // gives 1.5, hence 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        const SkinLook look = lookAtDpi(given, c.dpi);
        EXPECT_EQ(look.cardRadius, c.cardRadius);
        EXPECT_EQ(look.buttonRadius, c.buttonRadius);
        EXPECT_EQ(look.buttonFocusBorderWidth, c.focusWidth);
        // At 48 dpi a one-pixel line gives 0.5, and the case expects 1, the one-pixel floor for
        // borders.
        EXPECT_EQ(look.lineWidth, c.lineWidth);
        EXPECT_EQ(look.buttonFill, given.buttonFill);
        EXPECT_EQ(look.text, given.text);
    }
}

} // namespace
} // namespace vintrale
