#pragma once

#include <windows.h>

namespace vintrale::win32 {

// The dpi every length of the program's layout is given at: 100 % on Windows.
inline constexpr int layoutDpi = 96;

// Whether a screen can have this dpi: Windows scales from 100 % to 500 %; a little either side is
// let through, nothing near 0 and nothing that would make a control larger than any screen.
constexpr bool isScreenDpi(int dpi) {
    return dpi >= layoutDpi / 2 && dpi <= layoutDpi * 10;
}

// The dpi a window is shown at. Under per-monitor awareness that is its monitor's (Windows 10
// 1607 and later); before that the system's, which a dpi-aware program is shown at everywhere.
int dpiOfWindow(HWND window);

// The system's message font, as the player chose it, at that dpi; false when the system does not
// say.
bool messageFontAtDpi(int dpi, LOGFONTW& font);

// GetSystemMetrics at that dpi: the icon sizes, the frame.
int systemMetricAtDpi(int index, int dpi);

} // namespace vintrale::win32
