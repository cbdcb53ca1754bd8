#include "qt/window/period_timer.h"

#include <QCoreApplication>
#include <QTimerEvent>

namespace vintrale::qt {

namespace {

bool clocksStill = false;

} // namespace

void setPeriodTimerClocksStill(bool still) {
    clocksStill = still;
}

PeriodTimer::PeriodTimer(QObject* parent) : QObject(parent) {}

void PeriodTimer::setPeriod(int milliseconds) {
    const int wanted = milliseconds < 0 ? 0 : milliseconds;
    if (wanted == period_) {
        return;
    }
    clock_.stop();
    // What is on its way belongs to the old period.
    expiryPosted_ = false;
    ++generation_;
    period_ = wanted;
    if (period_ > 0 && !clocksStill) {
        startClock();
    }
}

void PeriodTimer::startClock() {
    sinceStart_.start();
    nextDue_ = 0;
    scheduleNext();
}

// Each expiry is due one period after the one before, counted from the start, not from when the
// last one was handled, so the elapsed-time caption keeps pace with the clock on the wall. One
// that fell due while the loop was busy is not caught up: the next comes a period later.
void PeriodTimer::scheduleNext() {
    const qint64 now = sinceStart_.elapsed();
    nextDue_ += period_;
    if (nextDue_ <= now) {
        nextDue_ = now + period_;
    }
    // A precise timer: a coarse one may come 5 % late, and here each one sets the next.
    clock_.start(static_cast<int>(nextDue_ - now), Qt::PreciseTimer, this);
}

// The expiry is handled inside the timer's own event, with no trip through the event loop. Qt
// never fires a timer again while its event is still being handled, and a handler may wait in a
// message box's loop for as long as the player likes: so the next expiry is set first, on a new
// timer, which that loop is free to fire.
void PeriodTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != clock_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    scheduleNext();
    emit expired();
}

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

} // namespace vintrale::qt
