#pragma once

#include "win32/system/holders.h"

#include <thread>
#include <windows.h>

namespace vintrale::win32 {

// Waits for a process to end, on a thread of its own that sleeps until then, and posts a message
// to a window when it has. Windows' thread pool could wait as well, but under Wine its idle worker
// wakes every five seconds.
class ProcessEndWatch {
public:
    // Takes the process handle (SYNCHRONIZE is enough) and closes it. The message goes to the
    // window with wParam once the process has ended, unless the watch ends first.
    ProcessEndWatch(HANDLE process, HWND window, UINT message, WPARAM wParam);
    // Returns once the thread has ended: nothing is posted after it.
    ~ProcessEndWatch();
    ProcessEndWatch(const ProcessEndWatch&) = delete;
    ProcessEndWatch& operator=(const ProcessEndWatch&) = delete;

    // False when no thread could be started to wait.
    bool isWatching() const { return thread_.joinable(); }

private:
    KernelHandle process_;
    KernelHandle stop_;
    std::thread thread_;
};

} // namespace vintrale::win32
