#include "win32/skin_engine/skin_painting.h"

#include "win32/system/display_dpi.h"
#include "win32/system/holders.h"

#include <string>

namespace vintrale::win32 {

namespace {

// The window classes by their plain names; comctl32's versioned classes report the same.
// Its own visibility flag, not IsWindowVisible: the skin is attached, and may paint into a
// buffer, while the program's window is still hidden.
bool isShown(HWND window) {
    return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool isGroupBox(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return lstrcmpiW(name, L"Button") == 0 &&
           (GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

RECT rectInParent(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void fill(HDC dc, const RECT& rect, COLORREF colour) {
    const GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.get());
}

// A rounded rectangle: the border as a pen of that width inside the rectangle, then the fill.
void roundedBox(HDC dc, const RECT& rect, int radius, COLORREF fillColour, COLORREF border,
                int borderWidth) {
    const GdiObject<HBRUSH> outer(CreateSolidBrush(border));
    const GdiObject<HBRUSH> inner(CreateSolidBrush(fillColour));
    const SelectedObject pen(dc, GetStockObject(NULL_PEN)); // a stock object: never deleted
    {
        const SelectedObject brush(dc, outer.get());
        RoundRect(dc, rect.left, rect.top, rect.right + 1, rect.bottom + 1, radius * 2, radius * 2);
    }
    const SelectedObject brush(dc, inner.get());
    const int innerRadius = radius > borderWidth ? radius - borderWidth : 0;
    RoundRect(dc, rect.left + borderWidth, rect.top + borderWidth, rect.right - borderWidth + 1,
              rect.bottom - borderWidth + 1, innerRadius * 2, innerRadius * 2);
}

// Paints into a bitmap first and copies it at once: no flicker between the fill and the text.
class BufferedPaint {
public:
    BufferedPaint(HDC target, const RECT& rect)
        : target_(target), rect_(rect), dc_(CreateCompatibleDC(target)),
          bitmap_(CreateCompatibleBitmap(target, rect.right - rect.left, rect.bottom - rect.top)),
          selected_(dc_.get(), bitmap_.get()) {}
    // The picture is copied out while it is still selected; the members then end in reverse:
    // the bitmap deselected, deleted, and the DC last.
    ~BufferedPaint() {
        BitBlt(target_, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top,
               dc_.get(), 0, 0, SRCCOPY);
    }
    BufferedPaint(const BufferedPaint&) = delete;
    BufferedPaint& operator=(const BufferedPaint&) = delete;
    HDC dc() const { return dc_.get(); }

private:
    HDC target_;
    RECT rect_;
    MemoryDc dc_;
    GdiObject<HBITMAP> bitmap_;
    SelectedObject selected_;
};

} // namespace

SkinBrushes::SkinBrushes(const SkinLook& look)
    : look_(look), background_(CreateSolidBrush(look.background)),
      card_(CreateSolidBrush(look.cardFill)), edit_(CreateSolidBrush(look.editFill)),
      editDisabled_(CreateSolidBrush(look.editDisabledFill)) {}

COLORREF surfaceColourUnder(HWND control, const SkinLook& look) {
    HWND parent = GetParent(control);
    if (parent == nullptr) {
        return look.background;
    }
    // Held by the group box itself, rather than lying on it.
    if (isGroupBox(parent)) {
        return look.cardFill;
    }
    const RECT rect = rectInParent(control);
    for (HWND sibling = GetWindow(parent, GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling == control || !isShown(sibling) || !isGroupBox(sibling)) {
            continue;
        }
        const RECT card = rectInParent(sibling);
        if (rect.left >= card.left && rect.top >= card.top && rect.right <= card.right &&
            rect.bottom <= card.bottom) {
            return look.cardFill;
        }
    }
    return look.background;
}

void paintCard(HWND groupBox, HDC dc, const SkinLook& declaredLook) {
    const SkinLook look = lookAtDpi(declaredLook, dpiOfWindow(groupBox));
    RECT client{};
    GetClientRect(groupBox, &client);
    // The clip region is the caller's (WM_PRINTCLIENT hands us its own DC): given back as it was.
    const int saved = SaveDC(dc);
    // The controls on the card paint themselves, on the card's colour; painting under them
    // would only make them flicker.
    const RECT own = rectInParent(groupBox);
    for (HWND sibling = GetWindow(GetParent(groupBox), GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling == groupBox || !isShown(sibling) || isGroupBox(sibling)) {
            continue;
        }
        const RECT rect = rectInParent(sibling);
        ExcludeClipRect(dc, rect.left - own.left, rect.top - own.top, rect.right - own.left,
                        rect.bottom - own.top);
    }
    // Controls the group box holds as its own children, the same.
    for (HWND child = GetWindow(groupBox, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (isShown(child)) {
            const RECT rect = rectInParent(child);
            ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
        }
    }
    {
        const BufferedPaint buffer(dc, client);
        fill(buffer.dc(), client, surfaceColourUnder(groupBox, look));
        roundedBox(buffer.dc(), client, look.cardRadius, look.cardFill, look.cardBorder,
                   look.lineWidth);
        const std::wstring title = windowText(groupBox);
        if (!title.empty()) {
            const SelectedObject font(
                buffer.dc(), reinterpret_cast<HGDIOBJ>(SendMessageW(groupBox, WM_GETFONT, 0, 0)));
            SetBkMode(buffer.dc(), TRANSPARENT);
            SetTextColor(buffer.dc(), look.text);
            RECT text = client;
            InflateRect(&text, -look.cardRadius, -4);
            DrawTextW(buffer.dc(), title.c_str(), -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE);
        }
    }
    RestoreDC(dc, saved);
}

void paintPushButton(HWND button, HDC dc, const ButtonState& state, const SkinLook& declaredLook) {
    const SkinLook look = lookAtDpi(declaredLook, dpiOfWindow(button));
    RECT client{};
    GetClientRect(button, &client);
    const BufferedPaint buffer(dc, client);
    fill(buffer.dc(), client, surfaceColourUnder(button, look));
    COLORREF fillColour = look.buttonFill;
    COLORREF border = look.buttonBorder;
    COLORREF textColour = look.buttonText;
    int borderWidth = look.lineWidth;
    if (!state.enabled) {
        fillColour = look.buttonDisabledFill;
        border = look.buttonDisabledFill;
        textColour = look.buttonDisabledText;
    } else if (state.pressed) {
        fillColour = look.buttonPressedFill;
        border = look.buttonPressedBorder;
    } else if (state.hot) {
        fillColour = look.buttonHoverFill;
        border = look.buttonHoverBorder;
    }
    if (state.enabled && state.focused) {
        border = look.buttonFocusBorder;
        borderWidth = look.buttonFocusBorderWidth;
    }
    roundedBox(buffer.dc(), client, look.buttonRadius, fillColour, border, borderWidth);
    const SelectedObject font(buffer.dc(),
                              reinterpret_cast<HGDIOBJ>(SendMessageW(button, WM_GETFONT, 0, 0)));
    SetBkMode(buffer.dc(), TRANSPARENT);
    SetTextColor(buffer.dc(), textColour);
    RECT text = client;
    if (state.pressed) {
        OffsetRect(&text, 0, 1);
    }
    DrawTextW(buffer.dc(), windowText(button).c_str(), -1, &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE |
                  (state.showAccelerators ? 0 : DT_HIDEPREFIX));
}

void paintFlatBorder(HWND window, const SkinLook& look) {
    const WindowDc dc = WindowDc::whole(window);
    if (!dc) {
        return;
    }
    RECT rect{};
    GetWindowRect(window, &rect);
    const RECT whole{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    const GdiObject<HBRUSH> border(
        CreateSolidBrush(GetFocus() == window ? look.editFocusBorder : look.cardBorder));
    FrameRect(dc.get(), &whole, border.get());
}

void paintEditFrame(HWND edit, const SkinLook& look) {
    RECT window{};
    GetWindowRect(edit, &window);
    RECT client{};
    GetClientRect(edit, &client);
    MapWindowPoints(edit, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    // Frame thickness on each side: the window less the client area, the client's own origin
    // moved into window coordinates.
    const RECT inner{client.left - window.left, client.top - window.top, client.right - window.left,
                     client.bottom - window.top};
    if (inner.left <= 0 && inner.top <= 0) {
        return; // no frame to paint
    }
    const WindowDc dc = WindowDc::whole(edit);
    if (!dc) {
        return;
    }
    const RECT whole{0, 0, window.right - window.left, window.bottom - window.top};
    ExcludeClipRect(dc.get(), inner.left, inner.top, inner.right, inner.bottom);
    const bool enabled = IsWindowEnabled(edit) != 0;
    fill(dc.get(), whole, enabled ? look.editFill : look.editDisabledFill);
    const GdiObject<HBRUSH> border(
        CreateSolidBrush(GetFocus() == edit ? look.editFocusBorder : look.editBorder));
    FrameRect(dc.get(), &whole, border.get());
}

} // namespace vintrale::win32
