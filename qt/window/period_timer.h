#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

namespace vintrale::qt {

// A timer driven by one property, its period in milliseconds. Writing the period it already has
// changes nothing, so a running timer keeps its rhythm; 0 (or less) stops it.
//
// Expiries reach expired() straight from the clock's timer event, one at a time; the only other
// road is postExpiry(), for an expiry a handler held back: at most one is on its way, and one
// posted under an earlier period is dropped. What a handler does with an expiry that falls
// inside it is the handlers' rule (ChurnTimer), not the timer's.
class PeriodTimer : public QObject {
    Q_OBJECT
public:
    explicit PeriodTimer(QObject* parent = nullptr);

    int period() const { return period_; }
    void setPeriod(int milliseconds);

    // One more expiry from the event loop, unless one is on its way already.
    void postExpiry();

signals:
    void expired();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void startClock();
    void scheduleNext();

    QBasicTimer clock_;
    QElapsedTimer sinceStart_;
    qint64 nextDue_ = 0; // milliseconds on sinceStart_
    int period_ = 0;
    bool expiryPosted_ = false;
    unsigned generation_ = 0;
};

// Whether the timers made from now on keep their clocks still: the period is stored and read back,
// but no expiry comes but the ones a caller raises itself. Tests set it through a scoped seam,
// so that ticks come when the test says and a real one falling into a slow step adds none.
void setPeriodTimerClocksStill(bool still);

} // namespace vintrale::qt
