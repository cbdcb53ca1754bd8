#pragma once

#include <functional>
#include <windows.h>

namespace vintrale::win32 {

// 时钟1: a timer driven by one property, its period in milliseconds. Writing the period it
// already has changes nothing, so a running timer keeps its rhythm; 0 (or less) stops it.
//
// Each WM_TIMER posts one expiry message to the window, unless one is on its way already, and
// the expiry reaches expired() when the message is dispatched: from the program's loop, from the
// pending-events step or from a message box's own loop alike. One posted under an earlier period
// is dropped.
class PeriodTimer {
public:
    static constexpr UINT expiryMessage = WM_APP + 1;

    explicit PeriodTimer(std::function<void()> expired);
    ~PeriodTimer();
    PeriodTimer(const PeriodTimer&) = delete;
    PeriodTimer& operator=(const PeriodTimer&) = delete;

    // The window whose WM_TIMER and expiry messages come here; 0 detaches it (the window went).
    void attach(HWND window);

    int period() const { return period_; }
    void setPeriod(int milliseconds);
    // One more expiry from the event loop, unless one is on its way already.
    void postExpiry();

    // The window procedure hands on WM_TIMER of this timer and expiry messages.
    void onTimerMessage();
    void onExpiryMessage(WPARAM generation);

private:
    static constexpr UINT_PTR timerId = 1;

    void start();
    void stop();

    std::function<void()> expired_;
    HWND window_ = nullptr;
    int period_ = 0;
    bool expiryPosted_ = false;
    bool fineResolution_ = false;
    unsigned generation_ = 0;
};

} // namespace vintrale::win32
