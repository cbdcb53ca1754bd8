#pragma once

#include <string_view>
#include <windows.h>

namespace vintrale::win32 {

// Raises UI Automation's notification on the window's own provider: a screen reader of Windows
// 10 1709 or later speaks the text once, wherever the focus is. False where the system has no
// such call (an older Windows, Wine 8) or it failed; nothing has been said then.
bool raiseAutomationNotification(HWND source, std::wstring_view text);

// Tells the accessibility layer that the window's client object is a polite live region, so its
// changes are spoken after what is being said. Where the system cannot record it nothing is.
void markPoliteLiveRegion(HWND window);

// Tells screen readers that the live region of the window's client area has changed.
void tellLiveRegionChanged(HWND window);

// Tells screen readers that the name of the window's client object has changed.
void tellNameChanged(HWND window);

} // namespace vintrale::win32
