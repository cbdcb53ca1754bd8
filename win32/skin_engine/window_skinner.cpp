#include "win32/skin_engine/window_skinner.h"

#include "win32/skin_engine/hot_button.h"
#include "win32/skin_engine/skin_painting.h"
#include "win32/system/contrast_setting.h"
#include "win32/system/holders.h"

#include <algorithm>
#include <commctrl.h>
#include <memory>
#include <vector>

namespace vintrale::win32 {

namespace {

// The two roles a window can have; a window may have both (a group box's parent is a surface).
constexpr UINT_PTR surfaceRole = 1;
constexpr UINT_PTR controlRole = 2;
constexpr UINT_PTR frameRole = 3; // a control of another class with a one-pixel border

enum class ControlKind { pushButton, groupBox, otherButton, edit, other };

struct SkinState {
    std::unique_ptr<SkinBrushes> brushes;
    HHOOK hook = nullptr;
    DWORD thread = 0;
    // What carries our procedures, so that all of it can be let go before the library goes.
    std::vector<std::pair<HWND, UINT_PTR>> subclassed;
    // The push button under the mouse, which is drawn lighter.
    HotButton hot;
};

SkinState& state() {
    static SkinState skin;
    return skin;
}

bool hasClass(HWND window, const wchar_t* name) {
    wchar_t found[64] = {};
    GetClassNameW(window, found, 64);
    // A versioned class of comctl32 may be reported as "6.0.0.0!Button".
    const wchar_t* plain = found;
    for (const wchar_t* at = found; *at != L'\0'; ++at) {
        if (*at == L'!') {
            plain = at + 1;
        }
    }
    return lstrcmpiW(plain, name) == 0;
}

ControlKind kindOf(HWND window) {
    if (hasClass(window, L"Button")) {
        switch (GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return ControlKind::pushButton;
        case BS_GROUPBOX:
            return ControlKind::groupBox;
        default:
            return ControlKind::otherButton;
        }
    }
    if (hasClass(window, L"Edit")) {
        return ControlKind::edit;
    }
    return ControlKind::other;
}

bool isSkinnedControlClass(HWND window) {
    return hasClass(window, L"Button") || hasClass(window, L"Static") || hasClass(window, L"Edit");
}

LRESULT frameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = false;
    if (message != WM_NCPAINT && message != WM_SETFOCUS && message != WM_KILLFOCUS) {
        return 0;
    }
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    // Only the border changes with the focus: the control's content (the results box's
    // thousands of lines) is not drawn again for it.
    paintFlatBorder(window, state().brushes->look());
    handled = true;
    return result;
}

LRESULT CALLBACK skinProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR role, DWORD_PTR /*data*/);

void forget(HWND window, UINT_PTR role) {
    auto& list = state().subclassed;
    list.erase(std::remove(list.begin(), list.end(), std::make_pair(window, role)), list.end());
}

void subclass(HWND window, UINT_PTR role) {
    auto& list = state().subclassed;
    if (std::find(list.begin(), list.end(), std::make_pair(window, role)) != list.end()) {
        return;
    }
    if (SetWindowSubclass(window, &skinProcedure, role, 0) != FALSE) {
        list.emplace_back(window, role);
    }
}

// A window of the thread: the captioned top-level ones (the program's window, its message
// boxes) and the parents of controls are surfaces; buttons, labels and edit boxes are controls.
// Menus, tips and the hidden windows that only receive messages are left as they are.
void adopt(HWND window, LONG style, HWND parent) {
    if ((style & WS_CHILD) == 0) {
        if ((style & WS_CAPTION) == WS_CAPTION) {
            subclass(window, surfaceRole);
        }
        return;
    }
    if (isSkinnedControlClass(window)) {
        subclass(window, controlRole);
        if (parent != nullptr) {
            subclass(parent, surfaceRole);
        }
    } else if ((style & WS_BORDER) != 0) {
        subclass(window, frameRole);
    }
}

void adopt(HWND window) {
    adopt(window, GetWindowLongW(window, GWL_STYLE), GetParent(window));
}

void redraw(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
}

bool showsAccelerators(HWND window) {
    return (SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) == 0;
}

LRESULT surfaceMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    const SkinBrushes& brushes = *state().brushes;
    const SkinLook& look = brushes.look();
    handled = true;
    switch (message) {
    case WM_ERASEBKGND: {
        if (kindOf(window) == ControlKind::groupBox) {
            // A group box holding controls is a surface too, but its card paints it whole.
            handled = false;
            return 0;
        }
        RECT client{};
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, brushes.background());
        return 1;
    }
    case WM_CTLCOLORDLG:
        return reinterpret_cast<LRESULT>(brushes.background());
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        HWND control = reinterpret_cast<HWND>(lParam);
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (hasClass(control, L"Edit")) {
            // A read-only or disabled edit box asks as a label does; it keeps the edit's fill.
            const bool enabled = IsWindowEnabled(control) != 0;
            SetBkColor(dc, enabled ? look.editFill : look.editDisabledFill);
            return reinterpret_cast<LRESULT>(enabled ? brushes.edit() : brushes.editDisabled());
        }
        const COLORREF under = surfaceColourUnder(control, look);
        SetBkColor(dc, under);
        SetTextColor(dc, look.text);
        return reinterpret_cast<LRESULT>(under == look.cardFill ? brushes.card()
                                                                : brushes.background());
    }
    default:
        handled = false;
        return 0;
    }
}

LRESULT controlMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    const SkinLook& look = state().brushes->look();
    handled = false;
    const ControlKind kind = kindOf(window);
    if (kind == ControlKind::groupBox) {
        if (message == WM_PAINT) {
            const PaintScope paint(window);
            paintCard(window, paint.dc(), look);
            handled = true;
            return 0;
        }
        if (message == WM_PRINTCLIENT) {
            paintCard(window, reinterpret_cast<HDC>(wParam), look);
            handled = true;
            return 0;
        }
        if (message == WM_ERASEBKGND) {
            handled = true;
            return 1;
        }
        return 0;
    }
    if (kind == ControlKind::edit) {
        if (message == WM_NCPAINT) {
            // The scroll bars of a multi-line box are the control's own.
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            paintEditFrame(window, look);
            handled = true;
            return result;
        }
        if (message == WM_SETFOCUS || message == WM_KILLFOCUS || message == WM_ENABLE) {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
            handled = true;
            return result;
        }
        return 0;
    }
    if (kind != ControlKind::pushButton) {
        return 0;
    }
    switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT: {
        const auto paintInto = [&](HDC dc) {
            const LRESULT buttonState = SendMessageW(window, BM_GETSTATE, 0, 0);
            paintPushButton(window, dc,
                            {(buttonState & BST_PUSHED) != 0, state().hot.button() == window,
                             GetFocus() == window, IsWindowEnabled(window) != 0,
                             showsAccelerators(window)},
                            look);
        };
        if (message == WM_PAINT) {
            const PaintScope paint(window);
            paintInto(paint.dc());
        } else {
            paintInto(reinterpret_cast<HDC>(wParam));
        }
        handled = true;
        return 0;
    }
    case WM_ERASEBKGND:
        handled = true;
        return 1;
    case WM_MOUSEMOVE: {
        // The button's own procedure needs a move only while a press holds the capture (it
        // shows the press as the pointer comes and goes); otherwise it would start a watch of
        // its own for a hot look the skin draws itself.
        const LRESULT result =
            GetCapture() == window ? DefSubclassProc(window, message, wParam, lParam) : 0;
        state().hot.movedOn(window);
        handled = true;
        return result;
    }
    case WM_MOUSEHOVER:
        // The pointer rests on the button: it stays lit, unwatched.
        state().hot.rested(window);
        handled = true;
        return 0;
    case WM_MOUSELEAVE: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        state().hot.left(window);
        handled = true;
        return result;
    }
    // The button control draws its own look straight away on these, outside WM_PAINT; ours is
    // drawn over it at once.
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CAPTURECHANGED:
    case WM_UPDATEUISTATE:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case BM_SETCHECK: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        if (IsWindow(window) != FALSE) {
            redraw(window);
        }
        handled = true;
        return result;
    }
    default:
        return 0;
    }
}

LRESULT CALLBACK skinProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR role, DWORD_PTR /*data*/) {
    if (message == WM_NCDESTROY) {
        state().hot.forget(window);
        RemoveWindowSubclass(window, &skinProcedure, role);
        forget(window, role);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    // While high contrast is on the window asks for the system's colours: the system draws what
    // it draws, and the window answers the rest.
    if (state().brushes != nullptr && !asksForSystemColours(window)) {
        state().hot.seen(window, message, wParam);
        bool handled = false;
        LRESULT result = 0;
        if (role == surfaceRole) {
            result = surfaceMessage(window, message, wParam, lParam, handled);
        } else if (role == controlRole) {
            result = controlMessage(window, message, wParam, lParam, handled);
        } else {
            result = frameMessage(window, message, wParam, lParam, handled);
        }
        if (handled) {
            return result;
        }
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK creationHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        // The window exists, and its creation messages are still to come: a procedure set now
        // sees them all.
        const CREATESTRUCTW* creation = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        adopt(reinterpret_cast<HWND>(wParam), creation->style, creation->hwndParent);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL CALLBACK adoptChild(HWND window, LPARAM /*unused*/) {
    adopt(window);
    return TRUE;
}

BOOL CALLBACK adoptTopLevel(HWND window, LPARAM /*unused*/) {
    adopt(window);
    EnumChildWindows(window, &adoptChild, 0);
    return TRUE;
}

BOOL CALLBACK redrawTopLevel(HWND window, LPARAM /*unused*/) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return TRUE;
}

} // namespace

bool WindowSkinner::attach(const SkinLook& look) {
    SkinState& skin = state();
    const DWORD thread = GetCurrentThreadId();
    if (skin.hook == nullptr) {
        skin.hook = SetWindowsHookExW(WH_CBT, &creationHook, nullptr, thread);
        if (skin.hook == nullptr) {
            return false;
        }
        skin.thread = thread;
    }
    skin.brushes = std::make_unique<SkinBrushes>(look);
    EnumThreadWindows(thread, &adoptTopLevel, 0);
    EnumThreadWindows(thread, &redrawTopLevel, 0);
    return true;
}

DWORD WindowSkinner::skinnedThread() {
    return state().thread;
}

void WindowSkinner::detach() {
    SkinState& skin = state();
    if (skin.hook != nullptr) {
        UnhookWindowsHookEx(skin.hook);
        skin.hook = nullptr;
    }
    for (const auto& [window, role] : skin.subclassed) {
        RemoveWindowSubclass(window, &skinProcedure, role);
    }
    skin.subclassed.clear();
    skin.hot.clear();
    skin.thread = 0;
    skin.brushes.reset();
}

} // namespace vintrale::win32
