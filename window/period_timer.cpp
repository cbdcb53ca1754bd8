#include "window/period_timer.h"

#include <QCoreApplication>

namespace vintrale {

PeriodTimer::PeriodTimer(QObject* parent) : QObject(parent) {
    // A coarse timer may drift by 5 %; the elapsed-time caption counts on a steady 100 ms.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PeriodTimer::postExpiry);
}

void PeriodTimer::setPeriod(int milliseconds) {
    const int wanted = milliseconds < 0 ? 0 : milliseconds;
    if (wanted == period_) {
        return;
    }
    timer_.stop();
    // What is on its way belongs to the old period.
    expiryPosted_ = false;
    ++generation_;
    period_ = wanted;
    if (period_ > 0 && !drivenByHand_) {
        timer_.start(period_);
    }
}

void PeriodTimer::setDrivenByHand(bool byHand) {
    drivenByHand_ = byHand;
    if (byHand) {
        timer_.stop();
    } else if (period_ > 0) {
        timer_.start(period_);
    }
}

// Expiries reach the handler from the event loop, never from inside QTimer's own timeout: Qt
// does not fire a timer again while its timeout is still being handled, and a handler may wait
// in a message box's loop for as long as the player likes.
void PeriodTimer::postExpiry() {
    if (expiryPosted_) {
        return; // the one on its way stands for this one too: at most one expiry is pending
    }
    expiryPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, generation = generation_] {
            if (generation != generation_) {
                return; // a period written in between made it stale
            }
            expiryPosted_ = false;
            emit expired();
        },
        Qt::QueuedConnection);
}

} // namespace vintrale
