// The Win32 engine's reading of the style sheet, on any text: whatever the sheet holds, the look
// is one the engine can paint with, at any dpi it may meet. The first two bytes choose the dpi,
// the rest is the sheet.
#include "common/skin_format/skin_look.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// A GDI colour has nothing in its top byte.
void checkColours(const vintrale::SkinLook& look) {
    for (const vintrale::GdiColour colour :
         {look.background, look.cardFill, look.cardBorder, look.text, look.buttonFill,
          look.buttonText, look.buttonBorder, look.buttonHoverFill, look.buttonHoverBorder,
          look.buttonPressedFill, look.buttonPressedBorder, look.buttonFocusBorder,
          look.buttonDisabledFill, look.buttonDisabledText, look.editFill, look.editBorder,
          look.editFocusBorder, look.editDisabledFill}) {
        check(colour <= 0xffffffU);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return -1;
    }
    // From a quarter of 96 dpi to five times it, as monitors go.
    const int dpi = 24 + (data[0] | (data[1] << 8)) % 457;
    const std::string_view sheet(reinterpret_cast<const char*>(data + 2), size - 2);
    const vintrale::SkinLook look = vintrale::readSkinLook(sheet);
    checkColours(look);
    // A length is what the sheet says in whole pixels, never a negative one, and the reader
    // stops at five digits.
    for (const int length :
         {look.cardRadius, look.buttonRadius, look.buttonFocusBorderWidth, look.lineWidth}) {
        check(length >= 0 && length < 100'000);
    }
    const vintrale::SkinLook scaled = vintrale::lookAtDpi(look, dpi);
    checkColours(scaled);
    // Every line is drawn, at least a pixel wide, and no length wraps round at a high dpi.
    for (const int length : {scaled.cardRadius, scaled.buttonRadius, scaled.buttonFocusBorderWidth,
                             scaled.lineWidth}) {
        check(length >= 1 && length < 100'000 * 5);
    }
    return 0;
}
