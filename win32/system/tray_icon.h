#pragma once

#include <functional>
#include <string_view>
// clang-format off
#include <windows.h> // before the headers that build on it
#include <shellapi.h>
// clang-format on

namespace vintrale {

// The entry's number and the message its clicks arrive as (the application range plus 100).
inline constexpr UINT trayIconId = 100;
inline constexpr UINT trayCallbackMessage = WM_APP + 100;

// The notification-area record for the icon and its tip: the tip cut to 62 bytes as Windows
// counts them, in the Chinese code page (936), where a Chinese character takes two bytes; never
// inside a character or a surrogate pair.
NOTIFYICONDATAW trayIconRecord(HWND window, HICON icon, std::string_view tipText);

// The tray event type for a notification on the icon: 1 left button released, 2 left
// double-click, 3 right button released or a context-menu request; 0 for everything else. The
// notification area itself tells a double-click from two clicks, so a double-click arrives as
// 1, 2, 1, and the 2 alone acts.
int trayEventType(UINT notification);

// Whether the shell has a notification area: its taskbar window exists.
bool isTrayAvailableWin32();

// The program's one notification-area icon (its TrayState: one icon or none), with a hidden
// window of its own that receives the clicks, the shell's restarts and a slow look at whether
// the taskbar is still there.
class Win32TrayIcon {
public:
    // icon builds a new icon each time one is shown; it may give none (then no entry is made).
    explicit Win32TrayIcon(std::function<HICON()> icon);
    ~Win32TrayIcon();
    Win32TrayIcon(const Win32TrayIcon&) = delete;
    Win32TrayIcon& operator=(const Win32TrayIcon&) = delete;

    void setEventHandler(std::function<void(int type)> handler) { events_ = std::move(handler); }
    // Told when the notification area goes away or comes (back); an icon that is shown is added
    // again when it comes.
    void setAvailabilityHandler(std::function<void(bool available)> handler);

    // Shows the icon with the tip, or changes the entry in place when one is shown.
    void show(std::string_view tipText);
    void remove();
    bool isShown() const { return icon_ != nullptr; }
    // The record of the entry as last handed to the notification area.
    const NOTIFYICONDATAW& record() const { return record_; }
    HWND window() const { return window_; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void availabilityMayHaveChanged(bool available);

    std::function<HICON()> makeIcon_;
    std::function<void(int)> events_;
    std::function<void(bool)> availability_;
    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    NOTIFYICONDATAW record_{};
    UINT taskbarCreated_ = 0;
    bool trayAvailable_ = false;
};

} // namespace vintrale
