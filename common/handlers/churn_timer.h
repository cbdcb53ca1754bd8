#pragma once

#include "common/handlers/system_layer.h"
#include "common/handlers/window_layer.h"

#include <functional>

namespace vintrale {

// 时钟1 as the handlers drive it: its period, and the one rule for nesting ticks.
//
// A tick ends with letPendingEventsRun(), so the window answers between ticks however slow a
// tick is. An expiry that falls while the tick is still running (in that step, say) is held
// back and delivered once the tick has returned, so ticks never pile up inside ticks and at most
// one expiry is ever pending. The exception is a message box opened inside the tick: it waits in
// a loop of its own for as long as the player likes, and a run must not stop behind it, so
// expiries are delivered in that loop, one level deeper. Nesting is thereby bounded by the boxes
// open, one tick each. It does not depend on timing: whether the box came up inside a tick or
// between two, ticks go on.
class ChurnTimer {
public:
    ChurnTimer(WindowLayer& window, SystemLayer& system);

    void setTick(std::function<void()> tick) { tick_ = std::move(tick); }

    int period() const { return window_.timerPeriod(); }
    // A new period makes a held-back expiry stale: it belonged to the old one.
    void setPeriod(int milliseconds);

    // Every expiry the front end's timer delivers comes here.
    void onExpired();

    // The last step of a tick: every event waiting now runs before the tick returns.
    void letPendingEventsRun() { window_.runPendingEvents(); }

private:
    WindowLayer& window_;
    SystemLayer& system_;
    std::function<void()> tick_;
    bool inTick_ = false;
    int boxesOpenAtTickStart_ = 0;
    bool expiryHeldBack_ = false;
};

} // namespace vintrale
