#pragma once

#include <cstdint>

namespace vintrale {

// Whether a draw run is active, and how many ticks a timed run has counted. One instance lives
// as long as the program; tests make fresh ones.
struct RunState {
    // Idle means a window stands ready for a run. Before the main window exists the program is
    // not idle but still starting, so this starts false and the window's created event sets it.
    bool isIdle = false;
    std::int32_t tickCount = 0;
};

} // namespace vintrale
