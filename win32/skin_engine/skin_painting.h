#pragma once

#include "common/skin_format/skin_look.h"
#include "win32/system/holders.h"

#include <windows.h>

namespace vintrale::win32 {

// The GDI objects of a look, made once when the skin is attached.
class SkinBrushes {
public:
    explicit SkinBrushes(const SkinLook& look);

    const SkinLook& look() const { return look_; }
    HBRUSH background() const { return background_.get(); }
    HBRUSH card() const { return card_.get(); }
    HBRUSH edit() const { return edit_.get(); }
    HBRUSH editDisabled() const { return editDisabled_.get(); }

private:
    SkinLook look_;
    GdiObject<HBRUSH> background_;
    GdiObject<HBRUSH> card_;
    GdiObject<HBRUSH> edit_;
    GdiObject<HBRUSH> editDisabled_;
};

// The colour under a control: a card's where the control lies inside a group box of its
// parent, else the window's background.
COLORREF surfaceColourUnder(HWND control, const SkinLook& look);

// A group box as a rounded card, on the surface colour around it.
void paintCard(HWND groupBox, HDC dc, const SkinLook& look);

// A push button: flat, rounded, filled by its state, its text centred in the button colour.
struct ButtonState {
    bool pressed = false;
    bool hot = false;
    bool focused = false;
    bool enabled = true;
    bool showAccelerators = true;
};
void paintPushButton(HWND button, HDC dc, const ButtonState& state, const SkinLook& look);

// A one-pixel border of another control (the results box) drawn flat, as the cards' border, or in
// the focus colour while it has the focus; what lies inside it stays the control's own.
void paintFlatBorder(HWND window, const SkinLook& look);

// An edit box's frame: one flat pixel in the border colour, the rest of the frame in its fill.
void paintEditFrame(HWND edit, const SkinLook& look);

} // namespace vintrale::win32
