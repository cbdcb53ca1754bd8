#include "win32/window/announcer.h"

#include "win32/system/screen_reader_events.h"

#include <string>
#include <utility>

namespace vintrale::win32 {

Announcer::Announcer() : Announcer(raiseAutomationNotification) {}

Announcer::Announcer(Notify notify) : notify_(std::move(notify)) {}

void Announcer::announce(HWND window, HWND source, std::wstring_view text) {
    if (text.empty() || IsWindow(window) == FALSE) {
        return;
    }
    if (notify_ && notify_(source != nullptr ? source : window, text)) {
        return;
    }
    HWND region = liveRegionIn(window);
    if (region == nullptr) {
        return;
    }
    // A static control's text is its accessible name, which is what a reader says of the region.
    SetWindowTextW(region, std::wstring(text).c_str());
    tellLiveRegionChanged(region);
}

HWND Announcer::liveRegion() const {
    return IsWindow(liveRegion_) != FALSE ? liveRegion_ : nullptr;
}

HWND Announcer::liveRegionIn(HWND window) {
    if (HWND region = liveRegion(); region != nullptr && GetParent(region) == window) {
        return region;
    }
    // Visible, so readers do not pass it over as hidden, but of no size: nothing shows, no press
    // reaches it, and without a tab stop the focus never lands on it.
    liveRegion_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0,
                                  0, window, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (liveRegion_ != nullptr) {
        // Last in the window's order, behind every control.
        SetWindowPos(liveRegion_, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        markPoliteLiveRegion(liveRegion_);
    }
    return liveRegion_;
}

} // namespace vintrale::win32
