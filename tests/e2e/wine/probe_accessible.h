#pragma once

#include <string>

namespace vintrale::win32::probe {

// One line per child of the window of that caption, as a screen reader finds it.
int listAccessible(const std::wstring& caption);

// Prints each value change, name change (with the new name) and live-region change (with the
// region's name) the window's process tells screen readers of, until the input ends.
int listenForChanges(const std::wstring& caption);

} // namespace vintrale::win32::probe
