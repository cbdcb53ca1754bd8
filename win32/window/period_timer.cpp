#include "win32/window/period_timer.h"

#include "win32/system/system_library.h"

namespace vintrale::win32 {

namespace {

// timeBeginPeriod and timeEndPeriod, from the system folder's winmm.dll: imported, that library
// would be taken from the program's folder first (it is no known DLL).
using PeriodCall = UINT(WINAPI*)(UINT period);
struct FineClock {
    PeriodCall begin = nullptr;
    PeriodCall end = nullptr;
};

const FineClock& fineClock() {
    static const FineClock clock = [] {
        FineClock found;
        if (HMODULE winmm = loadSystemLibrary(L"winmm.dll")) {
            // The library stays loaded for the life of the process.
            found.begin = exportedFunction<PeriodCall>(winmm, "timeBeginPeriod");
            found.end = exportedFunction<PeriodCall>(winmm, "timeEndPeriod");
        }
        if (found.begin == nullptr || found.end == nullptr) {
            found = {};
        }
        return found;
    }();
    return clock;
}

constexpr UINT periodGranted = 0; // TIMERR_NOERROR

} // namespace

PeriodTimer::PeriodTimer(std::function<void()> expired) : expired_(std::move(expired)) {}

PeriodTimer::~PeriodTimer() {
    stop();
}

// Windows rounds a timer's period up to its clock tick, 15.6 ms unless asked for finer: 100 ms
// would become 109, and a timed run of 10 s would take nearly 11. The finer clock is asked for
// only while the timer runs.
void PeriodTimer::start() {
    if (window_ == nullptr || period_ <= 0) {
        return;
    }
    if (!fineResolution_ && fineClock().begin != nullptr) {
        fineResolution_ = fineClock().begin(1) == periodGranted;
    }
    SetTimer(window_, timerId, static_cast<UINT>(period_), nullptr);
}

void PeriodTimer::stop() {
    if (window_ != nullptr) {
        KillTimer(window_, timerId);
    }
    if (fineResolution_) {
        fineClock().end(1);
        fineResolution_ = false;
    }
}

void PeriodTimer::attach(HWND window) {
    stop();
    window_ = window;
    start();
}

void PeriodTimer::setPeriod(int milliseconds) {
    const int wanted = milliseconds < 0 ? 0 : milliseconds;
    if (wanted == period_) {
        return;
    }
    stop();
    // What is on its way belongs to the old period.
    expiryPosted_ = false;
    ++generation_;
    period_ = wanted;
    start();
}

void PeriodTimer::postExpiry() {
    if (expiryPosted_ || window_ == nullptr) {
        return; // the one on its way stands for this one too: at most one expiry is pending
    }
    if (PostMessageW(window_, expiryMessage, generation_, 0) != FALSE) {
        expiryPosted_ = true;
    }
}

// WM_TIMER never reaches the handlers itself: the handlers may wait in a message box's loop for
// as long as the player likes, and the expiry must come from whichever loop runs then, as a
// message of its own that a new period can make stale.
void PeriodTimer::onTimerMessage() {
    if (period_ > 0) {
        postExpiry();
    }
}

void PeriodTimer::onExpiryMessage(WPARAM generation) {
    if (generation != generation_) {
        return; // a period written in between made it stale
    }
    expiryPosted_ = false;
    if (expired_) {
        expired_();
    }
}

} // namespace vintrale::win32
