#pragma once

#include "common/core/tray_clicks.h"
#include "common/handlers/program_events.h"
#include "win32/system/holders.h"
#include "win32/system/process_end_watch.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
// clang-format off
#include <windows.h> // before the headers that build on it
#include <shellapi.h>
// clang-format on

namespace vintrale::win32 {

// The entry's number and the message its clicks arrive as (the application range plus 100).
inline constexpr UINT trayIconId = 100;
inline constexpr UINT trayCallbackMessage = WM_APP + 100;

// The notification-area record for the icon and its tip: the tip cut to 62 bytes as Windows
// counts them, in the Chinese code page (936), where a Chinese character takes two bytes; never
// inside a character or a surrogate pair.
NOTIFYICONDATAW trayIconRecord(HWND window, HICON icon, std::string_view tipText);

// The tray event for a notification on the icon: the left button released, a left double-click,
// the right button released or a context-menu request; none for everything else. The
// notification area itself tells a double-click from two clicks, so a double-click arrives as
// left click, double-click, left click, and the double-click alone acts.
std::optional<TrayEvent> trayEventOf(UINT notification);

// Whether the shell has a notification area: its taskbar window exists.
bool isTrayAvailable();

// The process of the shell's taskbar window, opened only to wait for its end; null when there is
// no taskbar or its process cannot be opened.
HANDLE openTaskbarProcess();

// What the icon asks of the shell; a test plays it. Parts left empty are the system's.
struct TrayShell {
    // Hands a record to the notification area (Shell_NotifyIconW); false when it refuses.
    std::function<bool(DWORD message, NOTIFYICONDATAW& record)> notify;
    // A handle signalled when the notification area's process ends (openTaskbarProcess);
    // null when there is none to wait for. The icon closes it.
    std::function<HANDLE()> openProcess;
    // How often an entry the shell does not hold is handed over again.
    UINT retryPeriodMs = 2000;
};

// The program's one notification-area icon (its TrayState: one icon or none), with a hidden
// window of its own that receives the clicks and the shell's news. It sleeps while the shell
// holds the entry: it learns of a new shell from its "TaskbarCreated" broadcast, and of the
// shell's end from the end of its process, waited for by a sleeping thread. Only while the shell
// does not hold a shown icon (it refused it, or it ended) does a timer hand the entry over again.
class TrayIcon {
public:
    // icon builds a new icon each time one is shown; it may give none (then no entry is made).
    explicit TrayIcon(std::function<HICON()> icon, TrayShell shell = {});
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Where the icon's clicks (trayEventOf) and the notification area's going away (it refuses
    // the entry, or its process ends) or coming (back) are raised; null raises nothing. An icon
    // that is shown stays shown and is added again when the area comes.
    void raiseEventsThrough(const ProgramEvents* events) { events_ = events; }

    // Shows the icon with the tip, or changes the entry in place when one is shown.
    void show(std::string_view tipText);
    void remove();
    bool isShown() const { return static_cast<bool>(icon_); }
    // Whether the notification area holds the shown icon's entry.
    bool isHeldByShell() const { return held_; }
    // The record of the entry as last handed to the notification area.
    const NOTIFYICONDATAW& record() const { return record_; }
    HWND window() const { return window_.get(); }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void availabilityMayHaveChanged(bool available);
    bool tellShell(DWORD message);
    // Hands the record over, trying the other of NIM_ADD and NIM_MODIFY when the first fails,
    // and follows the answer: a held entry is watched, a refused one retried.
    void putEntry(DWORD first);
    void entryHeld(bool held);
    void watchShell();
    void stopWatchingShell();

    std::function<HICON()> makeIcon_;
    const ProgramEvents* events_ = nullptr;
    TrayShell shell_;
    OwnedWindow window_;
    IconHandle icon_;
    NOTIFYICONDATAW record_{};
    UINT taskbarCreated_ = 0;
    bool trayAvailable_ = false;
    bool held_ = false;
    bool retrying_ = false;
    // The wait for the shell's end, and its number, which the message it posts carries.
    std::unique_ptr<ProcessEndWatch> shellWatch_;
    WPARAM shellWatchNumber_ = 0;
};

} // namespace vintrale::win32
