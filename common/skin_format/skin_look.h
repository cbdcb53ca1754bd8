#pragma once

#include <cstdint>
#include <string_view>

namespace vintrale {

// A colour as the Windows GDI lays it out: 0x00BBGGRR.
using GdiColour = std::uint32_t;

// What the Win32 engine paints with, read from the same style sheet the Linux engine applies,
// so that one file decides the look of both. What the sheet does not give keeps these values.
struct SkinLook {
    GdiColour background = 0xf7f2ee;      // windows and the parts of them outside any card
    GdiColour cardFill = 0xffffff;        // group boxes: white rounded cards
    GdiColour cardBorder = 0xe5dbd4;      //
    int cardRadius = 8;                   //
    GdiColour text = 0x3b291e;            // labels and check boxes
    GdiColour buttonFill = 0xeb6325;      // push buttons: flat, blue, white text
    GdiColour buttonText = 0xffffff;      //
    GdiColour buttonBorder = 0xd84e1d;    //
    int buttonRadius = 6;                 //
    GdiColour buttonHoverFill = 0xd84e1d; // darker, not lighter: white stays above 4.5:1 on it
    GdiColour buttonHoverBorder = 0xaf401e;
    GdiColour buttonPressedFill = 0xaf401e;
    GdiColour buttonPressedBorder = 0x8a3a1e;
    GdiColour buttonFocusBorder = 0x542517;
    int buttonFocusBorderWidth = 2;
    GdiColour buttonDisabledFill = 0xe1d5cb;
    GdiColour buttonDisabledText = 0xfcf8f8;
    GdiColour editFill = 0xffffff; // edit boxes: a flat one-pixel frame
    GdiColour editBorder = 0xd0c2b8;
    GdiColour editFocusBorder = 0xeb6325;
    GdiColour editDisabledFill = 0xf9f5f1;
    int lineWidth = 1; // the cards' and buttons' borders
};

// The lengths of a look (radii, border widths) are given at 96 dpi; the same look at another
// dpi, each length to the nearest pixel and never thinner than one.
SkinLook lookAtDpi(SkinLook look, int dpi);

// Reads the look from a style sheet: the rules for QWidget, QGroupBox, QLabel, QPushButton (with
// :hover, :pressed, :focus, :disabled) and QLineEdit (with :focus, :disabled). Colours are
// "#rrggbb" or "#rgb"; lengths "<n>px". Anything else in the sheet is passed over.
SkinLook readSkinLook(std::string_view styleSheet);

} // namespace vintrale
