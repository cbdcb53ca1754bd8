#include "common/handlers/churn_timer.h"

namespace vintrale {

ChurnTimer::ChurnTimer(WindowLayer& window, SystemLayer& system)
    : window_(window), system_(system) {}

void ChurnTimer::setPeriod(int milliseconds) {
    const int wanted = milliseconds < 0 ? 0 : milliseconds;
    if (wanted != window_.timerPeriod()) {
        expiryHeldBack_ = false;
    }
    window_.setTimerPeriod(wanted);
}

void ChurnTimer::onExpired() {
    // Inside a box opened by the running tick, the tick is not re-entered at its own level but
    // one box deeper.
    if (inTick_ && system_.messageBoxesOpen() <= boxesOpenAtTickStart_) {
        expiryHeldBack_ = true;
        return;
    }
    const bool outerInTick = inTick_;
    const int outerBoxesOpen = boxesOpenAtTickStart_;
    inTick_ = true;
    boxesOpenAtTickStart_ = system_.messageBoxesOpen();
    if (tick_) {
        tick_();
    }
    inTick_ = outerInTick;
    boxesOpenAtTickStart_ = outerBoxesOpen;
    if (expiryHeldBack_ && window_.timerPeriod() > 0) {
        expiryHeldBack_ = false;
        // Posted, so the events that piled up during a slow tick are answered first.
        window_.postTimerExpiry();
    }
}

} // namespace vintrale
