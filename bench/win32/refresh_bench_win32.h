#pragma once

#include "common/core/char_format.h"
#include "common/handlers/results_display.h"
#include "common/lottery/random_source.h"
#include "win32/window/main_window.h"
#include "win32/window/window_layer_win32.h"

#include <cstdint>
#include <windows.h>

namespace vintrale::bench {

// The program's Win32 window, shown, with the results display wired as at start-up and the two
// formats at their final values; beside it the straightforward way into the system's rich-edit
// control of the results box's size, font and wrapping.
class Win32RefreshBench {
public:
    Win32RefreshBench();
    ~Win32RefreshBench();
    Win32RefreshBench(const Win32RefreshBench&) = delete;
    Win32RefreshBench& operator=(const Win32RefreshBench&) = delete;

    bool ready() const { return ready_; }
    // Median milliseconds of one refresh of count tickets by the production refreshResults:
    // fill, layout and one paint of the box.
    double oursMilliseconds(std::int32_t count, int runs);
    // The yardstick: for every piece one format message (EM_SETCHARFORMAT on the selection)
    // and one replace-selection message (EM_REPLACESEL) into a RICHEDIT50W control, after
    // emptying it, then one paint.
    double plainMilliseconds(std::int32_t count, int runs);
    // The same one-format-one-replace way, but into the program's own box.
    double naiveOursMilliseconds(std::int32_t count, int runs);

    // Tickets written as a refresh writes them, but past the refresh's ceiling: how the box
    // fares with counts no refresh draws, to see where it stops being usable.
    double beyondCeilingMilliseconds(std::int32_t count, int runs);

    void refreshTimes(std::int32_t count, int refreshes);
    int paintsSeen() const;

private:
    void setCount(std::int32_t count);
    void paintNow(HWND window);

    HINSTANCE instance_;
    CharFormats formats_;
    RandomSource random_;
    win32::MainWindow window_;
    Win32WindowLayer windowLayer_;
    ResultsDisplay results_;
    HMODULE richEditLibrary_ = nullptr;
    HWND plainHost_ = nullptr;
    HWND plainBox_ = nullptr;
    bool ready_ = false;
};

} // namespace vintrale::bench
