#pragma once

#include <windows.h>

namespace vintrale::win32 {

// Whether the player asked for a high-contrast theme. The window asks through this, so that a
// test can turn the setting where the system cannot (Wine answers "off" whatever its registry
// says, and refuses to switch it).
class ContrastSetting {
public:
    virtual ~ContrastSetting() = default;
    virtual bool highContrastOn() const = 0;
};

// The system's own setting, as Windows keeps it.
class SystemContrastSetting final : public ContrastSetting {
public:
    bool highContrastOn() const override;
};

// The mark a top-level window carries while it draws in the system's colours: the skin, which
// sits in front of every window of the thread, steps aside for the window and its controls
// while their root window (or that window's owner) carries it.
inline constexpr const wchar_t* systemColoursMark = L"Vintrale.SystemColours";

// Whether the window's root window, or the owner of that root, carries the mark; for a dialog box
// that no window owns (the program's message boxes are task-modal, with no owner), whether any
// top-level window of its thread does.
bool asksForSystemColours(HWND window);

} // namespace vintrale::win32
