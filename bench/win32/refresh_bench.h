#pragma once

#include "common/core/char_format.h"
#include "common/handlers/results_display.h"
#include "common/lottery/random_source.h"
#include "win32/system/holders.h"
#include "win32/window/main_window.h"

#include <cstdint>
#include <windows.h>

namespace vintrale::win32::bench {

// The program's Win32 window, shown, with the results display wired as at start-up and the two
// formats at their final values; beside it the straightforward way into the system's rich-edit
// control of the results box's size, font and wrapping.
class RefreshBench {
public:
    RefreshBench();
    ~RefreshBench();
    RefreshBench(const RefreshBench&) = delete;
    RefreshBench& operator=(const RefreshBench&) = delete;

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

    HINSTANCE instance_;
    CharFormats formats_;
    RandomSource random_;
    MainWindow window_;
    ResultsDisplay results_;
    ModuleHandle richEditLibrary_;
    OwnedWindow plainHost_; // ended before the library its box comes from
    HWND plainBox_ = nullptr;
    bool ready_ = false;
};

} // namespace vintrale::win32::bench
