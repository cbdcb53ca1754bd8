/*
 * Keeps the one lit push button and the system's leave-and-hover watch on it. A move on a button
 * lights it and watches, and a rest ends the watch but keeps the light. A leave, or a move or
 * deactivation seen in another window, puts the light out. Each change redraws the buttons it
 * touches, frame included, at once.
 */
#include "win32/skin_engine/hot_button.h"

namespace vintrale::win32 {

namespace {

void redraw(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
}

} // namespace

void HotButton::movedOn(HWND button) {
    setHot(button, true);
}

void HotButton::rested(HWND button) {
    if (button_ == button) {
        watchLeave(button, false);
    }
}

void HotButton::left(HWND button) {
    watching_ = false; // the system's watch ends with the message it sends
    setHot(button, false);
}

void HotButton::seen(HWND window, UINT message, WPARAM wParam) {
    if (button_ == nullptr || button_ == window) {
        return;
    }
    const bool movedElsewhere = message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE;
    const bool deactivated = message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE;
    if (movedElsewhere || deactivated) {
        setHot(button_, false);
    }
}

void HotButton::forget(HWND window) {
    if (button_ == window) {
        button_ = nullptr;
        watching_ = false;
    }
}

void HotButton::clear() {
    button_ = nullptr;
    watching_ = false;
}

void HotButton::setHot(HWND button, bool hot) {
    // Started even on a button already lit, so a move after a rest watches again.
    if (hot) {
        watchLeave(button, true);
    }
    // Unlighting a button that is not the lit one does nothing.
    if (hot == (button_ == button)) {
        return;
    }
    HWND previous = button_;
    button_ = hot ? button : nullptr;
    if (!hot) {
        watchLeave(button, false);
    }
    if (previous != nullptr && previous != button) {
        redraw(previous);
    }
    redraw(button);
}

void HotButton::watchLeave(HWND button, bool watch) {
    if (watch == watching_) {
        return;
    }
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT),
                          watch ? DWORD{TME_LEAVE | TME_HOVER} : DWORD{TME_CANCEL | TME_LEAVE},
                          button, HOVER_DEFAULT};
    // Set only when the system took the watch.
    watching_ = TrackMouseEvent(&track) != FALSE && watch;
}

} // namespace vintrale::win32
