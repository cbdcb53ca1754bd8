#pragma once

#include <QObject>
#include <QTimer>

namespace vintrale {

// A timer driven by one property, its period in milliseconds. Writing the period it already has
// changes nothing, so a running timer keeps its rhythm; 0 (or less) stops it.
//
// The handler of its expiries ends with letPendingEventsRun(), so the window answers between
// ticks however slow a tick is. Here lives the one rule for nesting: an expiry that falls while
// the handler is still running (in that step, say) is held back and delivered once the handler
// has returned, so ticks never pile up inside ticks, and at most one expiry is ever pending.
// The exception is a message box opened inside the handler: it waits in a loop of its own for as
// long as the player likes, and a run must not stop behind it, so expiries are delivered in that
// loop, one level deeper. Nesting is thereby bounded by the boxes open, one tick each. It does
// not depend on timing: whether the box came up inside a tick or between two, ticks go on.
class PeriodTimer : public QObject {
    Q_OBJECT
public:
    explicit PeriodTimer(QObject* parent = nullptr);

    int period() const { return period_; }
    void setPeriod(int milliseconds);

    // The last step of a tick: every event waiting now (clicks, keys, repaints) runs before the
    // handler returns.
    void letPendingEventsRun();

    // For tests: the period is still stored and read back, but no clock runs; each fire()
    // delivers one expiry exactly as a timeout would, so a test decides when ticks happen.
    void setDrivenByHand(bool byHand);
    void fire() { onTimeout(); }

signals:
    void expired();

private:
    void postExpiry();
    void onTimeout();

    QTimer timer_;
    int period_ = 0;
    bool drivenByHand_ = false;
    bool inHandler_ = false;
    int boxesOpenAtHandlerStart_ = 0;
    bool expiryHeldBack_ = false;
    bool expiryPosted_ = false;
    unsigned generation_ = 0;
};

} // namespace vintrale
