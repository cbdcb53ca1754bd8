/*
 * Waits on a thread for either the process to end or a manual-reset stop event; only the process
 * ending posts the message. The destructor sets the event and joins, so nothing is posted
 * afterwards.
 */
#include "win32/system/process_end_watch.h"

#include <system_error>

namespace vintrale::win32 {

ProcessEndWatch::ProcessEndWatch(HANDLE process, HWND window, UINT message, WPARAM wParam)
    : process_(process), stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    if (!process_ || !stop_) {
        return;
    }
    try {
        thread_ = std::thread([this, window, message, wParam] {
            const HANDLE waited[] = {process_.get(), stop_.get()};
            // The process is first in the array, so only its ending returns WAIT_OBJECT_0; the
            // stop event or a failed wait posts nothing.
            if (WaitForMultipleObjects(2, waited, FALSE, INFINITE) == WAIT_OBJECT_0) {
                PostMessageW(window, message, wParam, 0);
            }
        });
    } catch (const std::system_error&) {
        // No thread: nothing is watched, as when there is no process to watch.
    }
}

ProcessEndWatch::~ProcessEndWatch() {
    if (thread_.joinable()) {
        SetEvent(stop_.get());
        thread_.join();
    }
}

} // namespace vintrale::win32
