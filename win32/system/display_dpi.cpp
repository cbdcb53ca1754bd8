#include "win32/system/display_dpi.h"

#include "win32/system/holders.h"
#include "win32/system/system_library.h"

namespace vintrale::win32 {

namespace {

// The calls for a dpi of its own arrived with Windows 10 1607; the program still starts on
// Windows 7, so they are looked up rather than imported.
template <typename Function> Function userFunction(const char* name) {
    return exportedFunction<Function>(GetModuleHandleW(L"user32.dll"), name);
}

using DpiForWindow = UINT(WINAPI*)(HWND);
using ParametersForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
using MetricsForDpi = int(WINAPI*)(int, UINT);

int systemDpi() {
    const WindowDc screen = WindowDc::client(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : layoutDpi;
}

} // namespace

int dpiOfWindow(HWND window) {
    static const auto forWindow = userFunction<DpiForWindow>("GetDpiForWindow");
    if (forWindow != nullptr && window != nullptr) {
        const UINT dpi = forWindow(window);
        if (dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    return systemDpi();
}

bool messageFontAtDpi(int dpi, LOGFONTW& font) {
    static const auto forDpi = userFunction<ParametersForDpi>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (forDpi != nullptr) {
        if (forDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, static_cast<UINT>(dpi)) ==
            FALSE) {
            return false;
        }
        font = metrics.lfMessageFont;
        return true;
    }
    // Without per-monitor awareness every window is at the system's dpi, which the plain call
    // gives the font at; at another it scales from there.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) == FALSE) {
        return false;
    }
    font = metrics.lfMessageFont;
    font.lfHeight = MulDiv(font.lfHeight, dpi, systemDpi());
    return true;
}

int systemMetricAtDpi(int index, int dpi) {
    static const auto forDpi = userFunction<MetricsForDpi>("GetSystemMetricsForDpi");
    if (forDpi != nullptr) {
        return forDpi(index, static_cast<UINT>(dpi));
    }
    return MulDiv(GetSystemMetrics(index), dpi, systemDpi());
}

} // namespace vintrale::win32
