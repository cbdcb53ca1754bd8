#pragma once

#include "common/core/run_state.h"
#include "common/handlers/churn_timer.h"
#include "common/handlers/results_display.h"
#include "common/handlers/system_layer.h"
#include "common/handlers/window_layer.h"

namespace vintrale {

// Starts, stops and drives draw runs: 按钮1 flips between idle and running, and every tick of
// 时钟1 redraws all tickets. In timed mode (选择框1) a run also ends by itself once the seconds of
// 编辑框1 have passed, with a beep and the window brought back, even from the tray.
class RunControl {
public:
    RunControl(WindowLayer& window, SystemLayer& system, RunState& runState,
               ResultsDisplay& results, ChurnTimer& churnTimer);

    void onStartStopClicked();
    void onDrawTimerTick();

    // Every way a run ends, and the state the created event leaves: the timer stopped, the count
    // reset, 按钮1 ready to start.
    void becomeIdle();

    // The period a run gives 时钟1.
    static constexpr int runPeriod = 100;

private:
    // What a tick looks at, read once at its start: nothing else runs before it ends.
    struct TickInputs {
        std::int32_t count;
        bool timedMode;
        std::string seconds;
    };

    void stopOnWrongTimedSetting();
    void endTimedRun();
    void announceTickets();

    WindowLayer& window_;
    SystemLayer& system_;
    RunState& runState_;
    ResultsDisplay& results_;
    ChurnTimer& churnTimer_;
};

inline constexpr std::string_view startCaption = "开始算号";
inline constexpr std::string_view stopCaption = "停止算号";

} // namespace vintrale
