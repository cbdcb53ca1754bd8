#pragma once

#include "common/core/char_format.h"
#include "common/core/program_location.h"
#include "common/core/run_state.h"
#include "common/handlers/churn_timer.h"
#include "common/handlers/results_display.h"
#include "common/handlers/run_control.h"
#include "common/handlers/system_layer.h"
#include "common/handlers/tray_behaviour.h"
#include "common/handlers/window_layer.h"
#include "common/lottery/random_source.h"

namespace vintrale {

// Both formats as they stand before the window exists: 宋体 9 pt in the automatic colour. Running
// out of memory here is the fatal error.
CharFormats createFormats(SystemLayer& system);

// The two start-up steps of the created event that reach outside the process. Both are off by
// default, so handlers made in a test neither write beside an executable that is not there nor
// load the skin engine; the start routine turns them on.
struct StartupSteps {
    bool applySkin = false;
    bool refuseSecondInstance = false;
};

// Every handler of the program and the state that lives as long as it does (isIdle, tickCount,
// the two formats, the random source's seedOffset), over one window layer and one system layer.
// The front end binds each event of its window to one handler here.
class Handlers {
public:
    Handlers(WindowLayer& window, SystemLayer& system, ProgramLocation location,
             StartupSteps startupSteps = {});
    Handlers(const Handlers&) = delete;
    Handlers& operator=(const Handlers&) = delete;

    // The created event, raised while the window is still hidden.
    void onMainWindowCreated();
    void onCopyClicked();
    void onTrendClicked();
    // Runs once, after the event loop: frees the formats.
    void exitCleanup();

    const ProgramLocation& location() const { return location_; }
    RunState& runState() { return runState_; }
    const CharFormats& formats() const { return formats_; }
    RandomSource& randomSource() { return randomSource_; }
    ChurnTimer& churnTimer() { return churnTimer_; }
    ResultsDisplay& resultsDisplay() { return resultsDisplay_; }
    RunControl& runControl() { return runControl_; }
    TrayBehaviour& trayBehaviour() { return trayBehaviour_; }

private:
    WindowLayer& window_;
    SystemLayer& system_;
    ProgramLocation location_;
    StartupSteps startupSteps_;
    RunState runState_;
    CharFormats formats_;
    RandomSource randomSource_; // the boot clock; its seedOffset lives as long as the program
    ChurnTimer churnTimer_;
    ResultsDisplay resultsDisplay_;
    RunControl runControl_;
    TrayBehaviour trayBehaviour_;
    bool cleanedUp_ = false;
};

} // namespace vintrale
