#pragma once

#include <optional>
#include <string>
#include <windows.h>

namespace vintrale::win32 {

// What a control tells a screen reader beyond what Windows' standard object for its window says.
struct AccessibleDescription {
    std::wstring name; // empty: the standard name
    long role = 0;     // 0: the standard role
    // The value is the window's whole text (WM_GETTEXT), as a text box's is.
    bool valueIsWindowText = false;
};

// The answer to WM_GETOBJECT for the client area (OBJID_CLIENT): the standard object of the
// window with the description laid over it. None for any other object, or when the
// accessibility library cannot be had: the window's default answer stands then.
std::optional<LRESULT> describedClientObject(HWND window, WPARAM wParam, LPARAM lParam,
                                             const AccessibleDescription& description);

// Tells screen readers that the value of the window's client area has changed.
void tellValueChanged(HWND window);

} // namespace vintrale::win32
