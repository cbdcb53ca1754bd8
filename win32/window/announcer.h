#pragma once

#include <functional>
#include <string_view>
#include <windows.h>

namespace vintrale::win32 {

// Says a text to the screen reader once, without moving the focus or showing anything. Where
// Windows has UI Automation's notification (Windows 10 1709 and later) it is raised on the
// source window's provider, and every current reader speaks it. Elsewhere (an older Windows,
// Wine) the text goes into a polite live region of its own: an empty-sized static control in the
// window, which readers of MSAA's live-region event read by its name. Never both, or a reader
// that takes both would say the tickets twice.
class Announcer {
public:
    // The notification: true when it was raised, false where there is none.
    using Notify = std::function<bool(HWND source, std::wstring_view text)>;

    Announcer();
    explicit Announcer(Notify notify);

    // source: the control the text is about; window: where the live region is made, when needed.
    void announce(HWND window, HWND source, std::wstring_view text);

    // The live region, once one was needed and while it stands; null otherwise.
    HWND liveRegion() const;

private:
    HWND liveRegionIn(HWND window);

    Notify notify_;
    HWND liveRegion_ = nullptr; // a child of the window: it goes with it
};

} // namespace vintrale::win32
