#pragma once

#include <string>
#include <string_view>
#include <windows.h>

namespace vintrale::win32::probe {

// Writes the text to standard output as it stands (UTF-8).
void print(std::string_view text);

std::wstring windowText(HWND window);

// The visible top-level window of this caption, of any process in the prefix.
HWND findWindow(const std::wstring& caption);

} // namespace vintrale::win32::probe
