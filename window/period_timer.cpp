#include "window/period_timer.h"

#include "platform/message_box.h"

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
    // What is held back or on its way belongs to the old period.
    expiryHeldBack_ = false;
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

void PeriodTimer::letPendingEventsRun() {
    QCoreApplication::processEvents();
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
            onTimeout();
        },
        Qt::QueuedConnection);
}

void PeriodTimer::onTimeout() {
    // Inside a box opened by the running handler, the handler is not re-entered at its own level
    // but one box deeper.
    if (inHandler_ && messageBoxesOpen() <= boxesOpenAtHandlerStart_) {
        expiryHeldBack_ = true;
        return;
    }
    const bool outerInHandler = inHandler_;
    const int outerBoxesOpen = boxesOpenAtHandlerStart_;
    inHandler_ = true;
    boxesOpenAtHandlerStart_ = messageBoxesOpen();
    emit expired();
    inHandler_ = outerInHandler;
    boxesOpenAtHandlerStart_ = outerBoxesOpen;
    if (expiryHeldBack_ && period_ > 0) {
        expiryHeldBack_ = false;
        // Posted, so the events that piled up during a slow handler are answered first.
        postExpiry();
    }
}

} // namespace vintrale
