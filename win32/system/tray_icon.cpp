#include "win32/system/tray_icon.h"

#include "core/tip_text.h"
#include "core/tray_clicks.h"
#include "win32/system/wide_text.h"

#include <algorithm>

namespace vintrale {

namespace {

constexpr wchar_t windowClassName[] = L"VintraleTrayIconWindow";
constexpr UINT_PTR availabilityTimer = 1;
// Windows says nothing when the taskbar ends, only when one starts; a slow look covers the end.
constexpr UINT availabilityPeriodMs = 2000;

HINSTANCE thisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&thisModule), &module);
    return module;
}

// Windows counts a tip's bytes in the Chinese multi-byte code page (936), where a Chinese
// character takes two bytes, not three as in UTF-8: the longest head within the limit there,
// never cutting a character (or a surrogate pair) in two.
std::wstring cutTipTextCodePage936(std::wstring_view tip) {
    constexpr UINT chineseCodePage = 936;
    std::size_t bytes = 0;
    std::size_t kept = 0;
    while (kept < tip.size()) {
        const bool pair = IS_HIGH_SURROGATE(tip[kept]) && kept + 1 < tip.size() &&
                          IS_LOW_SURROGATE(tip[kept + 1]);
        const int units = pair ? 2 : 1;
        const int size = WideCharToMultiByte(chineseCodePage, 0, tip.data() + kept, units, nullptr,
                                             0, nullptr, nullptr);
        bytes += static_cast<std::size_t>(std::max(size, 1));
        if (bytes > trayTipLimit) {
            break;
        }
        kept += static_cast<std::size_t>(units);
    }
    return std::wstring(tip.substr(0, kept));
}

} // namespace

NOTIFYICONDATAW trayIconRecord(HWND window, HICON icon, std::string_view tipText) {
    NOTIFYICONDATAW record{};
    record.cbSize = sizeof(record);
    record.hWnd = window;
    record.uID = trayIconId;
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = trayCallbackMessage;
    record.hIcon = icon;
    const std::wstring tip = cutTipTextCodePage936(wideText(tipText));
    const std::size_t length = std::min(tip.size(), std::size(record.szTip) - 1);
    std::copy_n(tip.begin(), length, record.szTip);
    record.szTip[length] = L'\0';
    return record;
}

int trayEventType(UINT notification) {
    switch (notification) {
    case WM_LBUTTONUP:
        return trayEvent::leftClick;
    case WM_LBUTTONDBLCLK:
        return trayEvent::doubleClick;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
        return trayEvent::context;
    default:
        return 0;
    }
}

bool isTrayAvailableWin32() {
    return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr;
}

Win32TrayIcon::Win32TrayIcon(std::function<HICON()> icon)
    : makeIcon_(std::move(icon)), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")),
      trayAvailable_(isTrayAvailableWin32()) {
    const HINSTANCE module = thisModule();
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &Win32TrayIcon::procedure;
    windowClass.hInstance = module;
    windowClass.lpszClassName = windowClassName;
    RegisterClassExW(&windowClass); // fails harmlessly when a second icon registers it again
    // A hidden top-level window, not a message-only one: only top-level windows hear the shell's
    // "TaskbarCreated" broadcast.
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, windowClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                              nullptr, module, this);
}

Win32TrayIcon::~Win32TrayIcon() {
    remove();
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

void Win32TrayIcon::setAvailabilityHandler(std::function<void(bool available)> handler) {
    availability_ = std::move(handler);
    if (window_ != nullptr) {
        if (availability_) {
            SetTimer(window_, availabilityTimer, availabilityPeriodMs, nullptr);
        } else {
            KillTimer(window_, availabilityTimer);
        }
    }
}

void Win32TrayIcon::show(std::string_view tipText) {
    HICON icon = makeIcon_ ? makeIcon_() : nullptr;
    if (icon == nullptr) {
        // Data that gives no icon means no icon, as removing it.
        remove();
        return;
    }
    record_ = trayIconRecord(window_, icon, tipText);
    // The results are not looked at: a notification area that refuses leaves the program as it
    // is, and a shell that comes later is told again.
    Shell_NotifyIconW(icon_ != nullptr ? NIM_MODIFY : NIM_ADD, &record_);
    if (icon_ != nullptr) {
        DestroyIcon(icon_);
    }
    icon_ = icon;
}

void Win32TrayIcon::remove() {
    if (icon_ == nullptr) {
        return;
    }
    Shell_NotifyIconW(NIM_DELETE, &record_);
    DestroyIcon(icon_);
    icon_ = nullptr;
    record_.hIcon = nullptr;
}

void Win32TrayIcon::availabilityMayHaveChanged(bool available) {
    if (available == trayAvailable_) {
        return;
    }
    trayAvailable_ = available;
    if (availability_) {
        availability_(available);
    }
}

LRESULT CALLBACK Win32TrayIcon::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32TrayIcon*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->window_ != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

LRESULT Win32TrayIcon::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == trayCallbackMessage) {
        if (wParam == trayIconId) {
            const int type = trayEventType(LOWORD(lParam));
            if (type != 0 && events_) {
                events_(type);
            }
        }
        return 0;
    }
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        // A new taskbar knows nothing of the icon the old one showed.
        if (icon_ != nullptr) {
            Shell_NotifyIconW(NIM_ADD, &record_);
        }
        availabilityMayHaveChanged(true);
        return 0;
    }
    if (message == WM_TIMER && wParam == availabilityTimer) {
        availabilityMayHaveChanged(isTrayAvailableWin32());
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace vintrale
