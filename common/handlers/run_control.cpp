#include "common/handlers/run_control.h"

#include "common/core/text_rules.h"
#include "common/handlers/run_announcement.h"
#include "common/lottery/captions.h"

#include <limits>

namespace vintrale {

RunControl::RunControl(WindowLayer& window, SystemLayer& system, RunState& runState,
                       ResultsDisplay& results, ChurnTimer& churnTimer)
    : window_(window), system_(system), runState_(runState), results_(results),
      churnTimer_(churnTimer) {}

void RunControl::onStartStopClicked() {
    // On every press, start or stop; in timed mode the elapsed time stays in the caption.
    if (!window_.isTimedModeChecked()) {
        window_.setCaption(brandingCaption);
    }
    if (runState_.isIdle) {
        runState_.tickCount = 0;
        churnTimer_.setPeriod(runPeriod);
        window_.setButtonCaption(Button::startStop, stopCaption);
        runState_.isIdle = false;
    } else {
        becomeIdle();
        announceTickets();
    }
}

void RunControl::onDrawTimerTick() {
    // Timed mode is looked at on every tick, so ticking or unticking it mid-run takes effect at
    // once.
    const TickInputs inputs{results_.ticketCount(), window_.isTimedModeChecked(),
                            window_.editText(EditBox::seconds)};
    bool timeUp = false;
    if (inputs.timedMode) {
        if (compareText(inputs.seconds, {}) == 0) {
            stopOnWrongTimedSetting();
            return;
        }
        // Saturating: a run would need 6.8 years to get there, but overflow must never happen.
        if (runState_.tickCount < std::numeric_limits<std::int32_t>::max()) {
            ++runState_.tickCount;
        }
        // 64 bits, so a run past 24.8 days still shows its true time.
        const std::int64_t elapsed = std::int64_t{runState_.tickCount} * churnTimer_.period();
        window_.setCaption(timedCaption(elapsed));
        // Any 32-bit count of seconds, times 1000, fits in 64 bits: no overflow.
        if (elapsed >= std::int64_t{textToInteger(inputs.seconds)} * 1000) {
            endTimedRun();
            timeUp = true;
        }
    }
    results_.refreshResults(inputs.count);
    if (timeUp) {
        // After the last refresh, so what is said is what the box keeps.
        announceTickets();
    }
    // Clicks are answered between ticks; the draw timer decides what an expiry falling in here
    // does.
    churnTimer_.letPendingEventsRun();
}

// The error road: nothing is drawn and the caption stays as it was.
void RunControl::stopOnWrongTimedSetting() {
    // Stopped before the box waits for its answer, so no tick is due while it is up.
    churnTimer_.setPeriod(0);
    system_.showMessageBox("定时设置错误", "错误", MessageStyle::error);
    becomeIdle();
}

// The tick that ends a timed run still refreshes the results once more afterwards.
void RunControl::endTimedRun() {
    system_.beep();
    becomeIdle();
    window_.setShownOnScreen(true);
    system_.removeTrayIcon();
}

// The focus stays on 按钮1 when a run ends, so a screen reader would not read the box's new
// text by itself: the tickets are told once, as an announcement.
void RunControl::announceTickets() {
    window_.announce(runEndAnnouncement(window_.resultsText()));
}

void RunControl::becomeIdle() {
    churnTimer_.setPeriod(0);
    runState_.tickCount = 0;
    window_.setButtonCaption(Button::startStop, startCaption);
    runState_.isIdle = true;
}

} // namespace vintrale
