#pragma once

#include <windows.h>

namespace vintrale::win32 {

// The push button under the mouse, which the skin draws lighter, and the system's watch for the
// pointer leaving it.
//
// The watch runs only while the pointer moves over the button. Wine keeps it by polling the
// pointer many times a second, so a pointer resting on a button (as it does after the button was
// clicked) would wake the program for as long as it rests. Once the pointer has rested for the
// system's hover time the watch ends and the button stays lit; a move over any other window of
// the program, or the window losing the activation, then puts the light out, and a move on the
// button watches again.
class HotButton {
public:
    HWND button() const { return button_; }

    // The pointer moved on the button.
    void movedOn(HWND button);
    // The system told the button that the pointer rested on it (WM_MOUSEHOVER) or left it
    // (WM_MOUSELEAVE, which ends the system's watch by itself).
    void rested(HWND button);
    void left(HWND button);
    // Any message of a skinned window: a move over another one, or the window losing the
    // activation, means the pointer is no longer on the lit button.
    void seen(HWND window, UINT message, WPARAM wParam);
    // The button's window goes, or the skin does: nothing is lit or watched any more.
    void forget(HWND window);
    void clear();

private:
    void setHot(HWND button, bool hot);
    void watchLeave(HWND button, bool watch);

    HWND button_ = nullptr;
    bool watching_ = false;
};

} // namespace vintrale::win32
