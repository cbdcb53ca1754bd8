// The main window's messages: its own, and those of its controls, which it sees first.

#include "common/window/accessible_names.h"
#include "common/window/count_box.h"
#include "common/window/tab_cycle.h"
#include "win32/system/described_accessible.h"
#include "win32/system/display_dpi.h"
#include "win32/system/wide_text.h"
#include "win32/window/main_window.h"

#include <commctrl.h>
#include <windowsx.h>

namespace vintrale::win32 {

namespace {

bool held(int key) {
    return GetKeyState(key) < 0;
}

template <typename Handle> LRESULT resultOf(Handle handle) {
    return reinterpret_cast<LRESULT>(handle);
}

} // namespace

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, 0));
    // Only the creation's own WM_NCCREATE binds the object: one sent later by anyone else
    // carries no object of ours, or none at all.
    if (message == WM_NCCREATE && self == nullptr && lParam != 0) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        self = static_cast<MainWindow*>(creation->lpCreateParams);
        if (self != nullptr) {
            self->window_.reset(window);
            SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(self));
        }
    }
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handle(window, message, wParam, lParam);
}

LRESULT MainWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN: {
        // The background moves the window as the caption bar does: the press is handed on as a
        // press on the caption. Group boxes and 标签1 let their presses through to here. The
        // background stays client area: Windows offers the system menu on a right press
        // wherever a window answers a caption hit.
        POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(window, &screen);
        SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
        return 0;
    }
    case WM_GETFONT:
        return resultOf(font());
    case WM_DPICHANGED:
        onDpiChanged(wParam, reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_COMMAND:
        onCommand(wParam, lParam);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return colourOf(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETHIGHCONTRAST) {
            followContrastSetting(false);
        }
        break;
    case WM_SYSCOLORCHANGE:
        followContrastSetting(true);
        break;
    case WM_TIMER:
        timer_.onTimerMessage();
        return 0;
    case PeriodTimer::expiryMessage:
        timer_.onExpiryMessage(wParam);
        return 0;
    case destroyMessage:
        DestroyWindow(window);
        return 0;
    case WM_CLOSE:
        if (destroyRequested_ || !events_.closeQuery || events_.closeQuery()) {
            DestroyWindow(window);
        }
        return 0;
    case WM_QUERYENDSESSION:
        // A critical end (power failing) does not wait for a question to be answered.
        return raiseEvent(events_.sessionEndQuery, (lParam & ENDSESSION_CRITICAL) == 0) ? FALSE
                                                                                        : TRUE;
    case WM_ENDSESSION:
        // A cancelled end (FALSE) changes nothing: the next close asks as every close does.
        if (wParam != FALSE && events_.sessionEnded) {
            events_.sessionEnded();
            if (destroyRequested_ && window_) {
                DestroyWindow(window);
            }
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus != nullptr && IsChild(window, focus) != FALSE) {
                lastFocus_ = focus;
            }
            return 0;
        }
        if (lastFocus_ != nullptr && IsWindow(lastFocus_) != FALSE && HIWORD(wParam) == 0) {
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (lastFocus_ != nullptr && IsWindow(lastFocus_) != FALSE) {
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (onKey(window, wParam)) {
            return 0;
        }
        break;
    case WM_HELP:
        return TRUE; // F1 does nothing
    case WM_DESTROY:
        timer_.attach(nullptr);
        // The menu bar outlives the window, whether or not it is in the bar now.
        SetMenu(window, nullptr);
        raiseEvent(events_.destroying);
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        RemovePropW(window, systemColoursMark);
        window_.release();
        controls_.fill(nullptr);
        lastFocus_ = nullptr;
        SetWindowLongPtrW(window, 0, 0);
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::controlProcedure(HWND control, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR id, DWORD_PTR self) {
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, controlProcedure, id);
        return DefSubclassProc(control, message, wParam, lParam);
    }
    return reinterpret_cast<MainWindow*>(self)->handleControl(control, message, wParam, lParam);
}

LRESULT MainWindow::handleControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const ControlDeclaration* declared = declarationOf(control);
    const ControlKind kind = declared != nullptr ? declared->kind : ControlKind::timer;
    switch (message) {
    case WM_NCCREATE:
    case WM_CREATE:
        // This procedure is put in front once the control is made: a creation message that
        // reaches it was sent by someone else, and the system's controls read its structure
        // without asking whether there is one.
        return message == WM_NCCREATE ? FALSE : -1;
    case WM_GETTEXT:
    case EM_GETLINE:
    case EM_GETRECT:
    case EM_SETRECT:
    case EM_SETRECTNP:
    case EM_REPLACESEL:
        // A buffer, text or rectangle at no address: the system's controls would read or write
        // there all the same.
        if (lParam == 0) {
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (onKey(control, wParam)) {
            return 0;
        }
        break;
    case WM_CHAR:
    case WM_IME_CHAR: {
        const auto typed = static_cast<wchar_t>(wParam);
        // The characters of the keys the window took: no control beeps at them or types them.
        if (typed == L'\t' || typed == 0x1B ||
            (typed == L'\r' && kind != ControlKind::richTextBox)) {
            return 0;
        }
        if (declared != nullptr && declared->role == ControlRole::countEdit &&
            !keptInCountBox(static_cast<char32_t>(typed))) {
            return 0;
        }
        break;
    }
    case WM_SETFOCUS:
        lastFocus_ = control;
        break;
    case WM_NCHITTEST:
        // Presses on these reach the window's background, which moves the window.
        if (pressesReachTheBackground(kind)) {
            return HTTRANSPARENT;
        }
        break;
    case WM_SETCURSOR:
        if (kind == ControlKind::pushButton && LOWORD(lParam) == HTCLIENT) {
            SetCursor(handCursor_);
            return TRUE;
        }
        break;
    case WM_GETOBJECT:
        // The results box describes itself; the boxes and group boxes take their names here.
        if (declared != nullptr && kind != ControlKind::richTextBox) {
            if (const std::string_view name = accessibleNameOf(declared->name); !name.empty()) {
                if (const auto answer =
                        describedClientObject(control, wParam, lParam, {wideText(name)})) {
                    return *answer;
                }
            }
        }
        break;
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        // A group box holds controls; what they tell their parent is the window's to answer.
        if (kind == ControlKind::groupBox && window_.get() != nullptr) {
            return SendMessageW(window_.get(), message, wParam, lParam);
        }
        break;
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

// The window's own keys, wherever the focus is in it. Only plain presses count (Shift+Tab
// too); the results box keeps Enter for a new line.
bool MainWindow::onKey(HWND from, WPARAM key) {
    const bool control = held(VK_CONTROL);
    const bool shift = held(VK_SHIFT);
    const bool alt = held(VK_MENU);
    const ControlDeclaration* declared = declarationOf(from);
    switch (key) {
    case VK_TAB:
        if (control || alt) {
            return false;
        }
        moveFocus(from, !shift);
        return true;
    case VK_RETURN: {
        if (control || shift || alt) {
            return false;
        }
        if (declared != nullptr && declared->kind == ControlKind::richTextBox) {
            return false;
        }
        if (declared != nullptr && declared->kind == ControlKind::pushButton) {
            raiseEvent(events_.clicked, buttonOfRole(declared->role));
            return true;
        }
        // The first enabled default-kind button in creation order answers.
        for (const ControlDeclaration& candidate : mainWindowControls) {
            HWND button = this->control(candidate.name);
            if (candidate.kind == ControlKind::pushButton && button != nullptr &&
                IsWindowEnabled(button) != FALSE) {
                raiseEvent(events_.clicked, buttonOfRole(candidate.role));
                break;
            }
        }
        return true;
    }
    case VK_ESCAPE:
        if (control || shift || alt) {
            return false;
        }
        // Exactly as the close box asks, once this key's handling is over.
        PostMessageW(window_.get(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case VK_F1:
        return !(control || shift || alt);
    default:
        return false;
    }
}

void MainWindow::moveFocus(HWND from, bool forward) {
    const ControlDeclaration* declared = declarationOf(from);
    const std::string_view name = declared != nullptr ? declared->name : std::string_view();
    const auto target = tabTarget(name, forward, [this](std::string_view candidate) {
        HWND control = this->control(candidate);
        // The window's own visibility does not count: a control of a hidden window still
        // takes the focus it is given.
        return control != nullptr && (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0 &&
               IsWindowEnabled(control) != FALSE;
    });
    if (!target) {
        return;
    }
    HWND control = this->control(*target);
    focusControl(control);
    // An edit box entered by Tab has its whole text selected, as in every dialog.
    if (const ControlDeclaration* entered = declarationOf(control);
        entered != nullptr && entered->kind == ControlKind::lineEdit) {
        SendMessageW(control, EM_SETSEL, 0, -1);
    }
}

// Moved to a screen of another scale, or the player changed it: everything is laid out again
// from the declaration, and the window takes the place Windows suggests, which keeps it under
// the pointer while it is dragged across. The message can come from anyone: a dpi no screen has
// is the window's own as the system tells it, the size is always the declared one at the dpi,
// and a place on no screen (or none at all) leaves the window where it is.
void MainWindow::onDpiChanged(WPARAM dpis, const RECT* suggested) {
    const int told = LOWORD(dpis);
    layOutForDpi(told == HIWORD(dpis) && isScreenDpi(told) ? told : dpiOfWindow(window_.get()));
    const Extent outer = atDpi(mainWindowOuterSize, dpi_);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    RECT place{};
    if (suggested != nullptr) {
        place = {suggested->left, suggested->top, suggested->left + outer.width,
                 suggested->top + outer.height};
    }
    if (suggested == nullptr || MonitorFromRect(&place, MONITOR_DEFAULTTONULL) == nullptr) {
        flags |= SWP_NOMOVE;
    }
    SetWindowPos(window_.get(), nullptr, place.left, place.top, outer.width, outer.height, flags);
}

void MainWindow::onCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam == 0 && HIWORD(wParam) == 0) {
        // A menu item: the tray menu's two.
        if (LOWORD(wParam) == showWindowItemId) {
            raiseEvent(events_.showWindowSelected);
        } else if (LOWORD(wParam) == exitItemId) {
            raiseEvent(events_.exitSelected);
        }
        return;
    }
    if (HIWORD(wParam) != BN_CLICKED) {
        return;
    }
    const ControlDeclaration* declared = declarationOf(reinterpret_cast<HWND>(lParam));
    if (declared != nullptr && declared->kind == ControlKind::pushButton) {
        raiseEvent(events_.clicked, buttonOfRole(declared->role));
    }
}

LRESULT MainWindow::colourOf(UINT message, HDC dc, HWND control) {
    if (highContrast_) {
        return systemColourOf(message, dc, control);
    }
    const ControlDeclaration* declared = declarationOf(control);
    if (message == WM_CTLCOLOREDIT) {
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        return resultOf(GetStockObject(WHITE_BRUSH));
    }
    if (declared != nullptr && declared->kind == ControlKind::transparentLabel) {
        // No background of its own: what lies beneath shows through.
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        return resultOf(GetStockObject(NULL_BRUSH));
    }
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return resultOf(GetSysColorBrush(COLOR_BTNFACE));
}

} // namespace vintrale::win32
