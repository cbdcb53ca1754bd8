// The probe's ways to a window of the program it asks about.

#include "tests/e2e/wine/probe_window.h"

#include <cstdio>

namespace vintrale::win32::probe {

// Writes the bytes exactly as given with fwrite and adds no newline. An empty view writes nothing.
void print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

std::wstring windowText(HWND window) {
    // One extra slot for the terminator GetWindowTextW writes. The resize then keeps only the
    // characters it reports copied, so an empty or failing read gives an empty string.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

HWND findWindow(const std::wstring& caption) {
    struct Search {
        const std::wstring* caption;
        HWND found;
    } search{&caption, nullptr};
    // Stops at the first visible top-level window whose whole text equals the caption. If none
    // matches, nullptr is returned.
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            if (IsWindowVisible(window) != FALSE && windowText(window) == *wanted->caption) {
                wanted->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace vintrale::win32::probe
