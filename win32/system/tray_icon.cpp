#include "win32/system/tray_icon.h"

#include "common/core/tip_text.h"
#include "common/core/tray_clicks.h"
#include "win32/system/wide_text.h"

#include <algorithm>

namespace vintrale::win32 {

namespace {

constexpr wchar_t windowClassName[] = L"VintraleTrayIconWindow";
constexpr UINT_PTR retryTimer = 1;
// Posted by the wait for the shell's end, with the number of that wait.
constexpr UINT shellEndedMessage = WM_APP + 101;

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

std::optional<TrayEvent> trayEventOf(UINT notification) {
    switch (notification) {
    case WM_LBUTTONUP:
        return TrayEvent::leftClick;
    case WM_LBUTTONDBLCLK:
        return TrayEvent::doubleClick;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
        return TrayEvent::context;
    default:
        return std::nullopt;
    }
}

bool isTrayAvailable() {
    return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr;
}

HANDLE openTaskbarProcess() {
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    DWORD id = 0;
    if (taskbar == nullptr || GetWindowThreadProcessId(taskbar, &id) == 0 || id == 0) {
        return nullptr;
    }
    KernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, id));
    if (!process) {
        return nullptr;
    }
    // Still that process's window once it is open: one that ended in between may have left its
    // number to another.
    DWORD still = 0;
    if (GetWindowThreadProcessId(taskbar, &still) == 0 || still != id) {
        return nullptr;
    }
    return process.release();
}

TrayIcon::TrayIcon(std::function<HICON()> icon, TrayShell shell)
    : makeIcon_(std::move(icon)), shell_(std::move(shell)),
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")),
      trayAvailable_(isTrayAvailable()) {
    if (!shell_.notify) {
        shell_.notify = [](DWORD message, NOTIFYICONDATAW& record) {
            return Shell_NotifyIconW(message, &record) != FALSE;
        };
    }
    if (!shell_.openProcess) {
        shell_.openProcess = &openTaskbarProcess;
    }
    const HINSTANCE module = thisModule();
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &TrayIcon::procedure;
    windowClass.hInstance = module;
    windowClass.lpszClassName = windowClassName;
    RegisterClassExW(&windowClass); // fails harmlessly when a second icon registers it again
    // A hidden top-level window, not a message-only one: only top-level windows hear the shell's
    // "TaskbarCreated" broadcast.
    window_.reset(CreateWindowExW(WS_EX_TOOLWINDOW, windowClassName, L"", WS_POPUP, 0, 0, 0, 0,
                                  nullptr, nullptr, module, this));
}

TrayIcon::~TrayIcon() {
    remove();
    stopWatchingShell();
}

bool TrayIcon::tellShell(DWORD message) {
    return shell_.notify(message, record_);
}

void TrayIcon::putEntry(DWORD first) {
    entryHeld(tellShell(first) || tellShell(first == NIM_ADD ? NIM_MODIFY : NIM_ADD));
}

void TrayIcon::entryHeld(bool held) {
    held_ = held;
    if (held) {
        if (retrying_) {
            KillTimer(window_.get(), retryTimer);
            retrying_ = false;
        }
        watchShell();
    } else {
        // A shell that refuses the entry, or none at all: no notification area now. The icon
        // stays shown all the same, handed over again until a shell takes it.
        stopWatchingShell();
        if (!retrying_ && window_.get() != nullptr) {
            retrying_ = SetTimer(window_.get(), retryTimer, shell_.retryPeriodMs, nullptr) != 0;
        }
    }
    availabilityMayHaveChanged(held);
}

void TrayIcon::show(std::string_view tipText) {
    HICON icon = makeIcon_ ? makeIcon_() : nullptr;
    if (icon == nullptr) {
        // Data that gives no icon means no icon, as removing it.
        remove();
        return;
    }
    record_ = trayIconRecord(window_.get(), icon, tipText);
    const bool wasHeld = icon_ && held_;
    icon_.reset(icon);
    // An entry the shell lost (it restarted) is added anew.
    putEntry(wasHeld ? NIM_MODIFY : NIM_ADD);
}

void TrayIcon::remove() {
    if (retrying_) {
        KillTimer(window_.get(), retryTimer);
        retrying_ = false;
    }
    stopWatchingShell();
    if (!icon_) {
        return;
    }
    // Even an entry the shell refused: one that took it and failed to say so gives it up now.
    tellShell(NIM_DELETE);
    held_ = false;
    icon_.reset();
    record_.hIcon = nullptr;
}

void TrayIcon::watchShell() {
    if (shellWatch_ != nullptr || window_.get() == nullptr) {
        return;
    }
    HANDLE process = shell_.openProcess();
    if (process == nullptr) {
        return; // no taskbar to watch: its successor's broadcast still comes
    }
    ++shellWatchNumber_;
    shellWatch_ = std::make_unique<ProcessEndWatch>(process, window_.get(), shellEndedMessage,
                                                    shellWatchNumber_);
    if (!shellWatch_->isWatching()) {
        shellWatch_.reset();
    }
}

void TrayIcon::stopWatchingShell() {
    shellWatch_.reset();
}

void TrayIcon::availabilityMayHaveChanged(bool available) {
    if (available == trayAvailable_) {
        return;
    }
    trayAvailable_ = available;
    if (events_ != nullptr) {
        raiseEvent(events_->trayAvailabilityChanged, available);
    }
}

LRESULT CALLBACK TrayIcon::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only the creation's own WM_NCCREATE binds the object; one sent later changes nothing.
    if (message == WM_NCCREATE && lParam != 0 && GetWindowLongPtrW(window, GWLP_USERDATA) == 0) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<TrayIcon*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->window_.get() != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

LRESULT TrayIcon::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == trayCallbackMessage) {
        if (wParam == trayIconId) {
            const std::optional<TrayEvent> event = trayEventOf(LOWORD(lParam));
            if (event && events_ != nullptr) {
                raiseEvent(events_->trayEvent, *event);
            }
        }
        return 0;
    }
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        // A new taskbar knows nothing of the icon the old one showed; the same one, broadcasting
        // again (as on a change of display scale), still holds it. A new one has a new process.
        if (icon_) {
            stopWatchingShell();
            putEntry(NIM_ADD);
        } else {
            availabilityMayHaveChanged(true);
        }
        return 0;
    }
    if (message == shellEndedMessage) {
        // Only the wait under way counts: one stopped since may have posted before it stopped.
        if (shellWatch_ != nullptr && wParam == shellWatchNumber_ && icon_) {
            stopWatchingShell();
            entryHeld(false);
        }
        return 0;
    }
    if (message == WM_TIMER && wParam == retryTimer) {
        if (icon_) {
            putEntry(NIM_ADD);
        }
        return 0;
    }
    return DefWindowProcW(window_.get(), message, wParam, lParam);
}

} // namespace vintrale::win32
