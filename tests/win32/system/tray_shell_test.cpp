// The tray icon against a notification area played by the test: what it hands over, when it hands
// it over again, and that it sleeps while the shell holds its entry.

#include "tests/win32/window_support/message_pump.h"
#include "win32/system/tray_icon.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <vector>
#include <windows.h>

namespace vintrale::win32 {
namespace {

using testing::pumpUntil;
using namespace std::chrono_literals;

constexpr UINT retryPeriodMs = 20;

// A notification area that takes or refuses each record and keeps what it was told, and whose
// process is an event the test sets to end it.
class TrayShellTest : public ::testing::Test {
protected:
    TrayShellTest()
        : desktopTrayUp_(pumpUntil([] { return isTrayAvailable(); })),
          shellProcess_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          icon_([] { return CopyIcon(LoadIconW(nullptr, IDI_APPLICATION)); },
                TrayShell{[this](DWORD message, NOTIFYICONDATAW& record) {
                              calls_.push_back(message);
                              told_ = record;
                              return message == NIM_DELETE || accepts_.contains(message);
                          },
                          [this] { return openShellProcess(); }, retryPeriodMs}) {
        events_.trayAvailabilityChanged = [this](bool available) {
            reports_.push_back(available);
        };
        icon_.raiseEventsThrough(&events_);
    }
    ~TrayShellTest() override { CloseHandle(shellProcess_); }
    void SetUp() override { ASSERT_TRUE(desktopTrayUp_) << "the desktop's tray never came"; }

    HANDLE openShellProcess() {
        ++processesOpened_;
        HANDLE copy = nullptr;
        DuplicateHandle(GetCurrentProcess(), shellProcess_, GetCurrentProcess(), &copy, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        return copy;
    }
    void endShell() { SetEvent(shellProcess_); }
    void startShell() { ResetEvent(shellProcess_); }
    void taskbarCreated() {
        SendMessageW(icon_.window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    }
    int adds() const { return static_cast<int>(std::count(calls_.begin(), calls_.end(), NIM_ADD)); }
    // Whether a timer runs for the icon's window (found by stopping it: tests call this last).
    bool timerRuns() {
        bool any = false;
        for (UINT_PTR id = 0; id < 256; ++id) {
            any = KillTimer(icon_.window(), id) != FALSE || any;
        }
        return any;
    }

    // The icon starts from the desktop's own view of a tray, which on a busy machine may come up
    // after the test starts: each case begins with a tray there, as the reports it expects do.
    bool desktopTrayUp_;
    HANDLE shellProcess_;
    int processesOpened_ = 0;
    std::set<DWORD> accepts_{NIM_ADD, NIM_MODIFY};
    std::vector<DWORD> calls_;
    NOTIFYICONDATAW told_{};
    std::vector<bool> reports_;
    ProgramEvents events_;
    TrayIcon icon_;
};

// Idle, the program sleeps: with the icon held by the shell, without an icon, and after a new
// taskbar has taken it, nothing wakes the icon's window.
TEST_F(TrayShellTest, NoTimerRunsWhileTheShellHoldsTheIconOrThereIsNone) {
    EXPECT_FALSE(timerRuns()) << "no icon";
    icon_.show("Vintrale");
    ASSERT_TRUE(icon_.isHeldByShell());
    EXPECT_FALSE(timerRuns()) << "shown";
    taskbarCreated();
    EXPECT_FALSE(timerRuns()) << "after a new taskbar";
    EXPECT_TRUE(reports_.empty());
}

TEST_F(TrayShellTest, ANewTaskbarGetsTheIconAgainWithoutFalseAlarms) {
    struct Case {
        const char* what;
        bool shown;
        std::set<DWORD> accepts;
        std::vector<DWORD> calls;
        bool held;
    };
    const Case cases[] = {
        {"no icon: nothing to tell", false, {}, {}, false},
        {"a shell that lost the entry takes it anew", true, {NIM_ADD}, {NIM_ADD}, true},
        {"the same shell again (a scale change) still holds it",
         true,
         {NIM_MODIFY},
         {NIM_ADD, NIM_MODIFY},
         true},
        {"a shell that refuses both", true, {}, {NIM_ADD, NIM_MODIFY}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        accepts_ = {NIM_ADD, NIM_MODIFY};
        if (c.shown) {
            icon_.show("Vintrale");
        } else {
            icon_.remove();
        }
        reports_.clear();
        calls_.clear();
        accepts_ = c.accepts;
        taskbarCreated();
        EXPECT_EQ(calls_, c.calls);
        if (c.shown) {
            EXPECT_EQ(told_.uID, trayIconId);
            EXPECT_EQ(told_.hIcon, icon_.record().hIcon);
            EXPECT_NE(told_.hIcon, nullptr);
        }
        EXPECT_EQ(icon_.isHeldByShell(), c.held);
        EXPECT_EQ(reports_, c.shown && !c.held ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_TRUE(icon_.isShown() == c.shown);
    }
}

TEST_F(TrayShellTest, ARefusedEntryIsHandedOverAgainUntilTheShellTakesIt) {
    accepts_.clear();
    icon_.show("Vintrale");
    EXPECT_TRUE(icon_.isShown()) << "the icon stays in the tray state";
    EXPECT_FALSE(icon_.isHeldByShell());
    EXPECT_EQ(reports_, std::vector<bool>{false});
    ASSERT_TRUE(pumpUntil([&] { return adds() >= 3; })) << "handed over again on a timer";

    accepts_ = {NIM_ADD};
    ASSERT_TRUE(pumpUntil([&] { return icon_.isHeldByShell(); }));
    EXPECT_EQ(reports_, (std::vector<bool>{false, true}));
    EXPECT_EQ(told_.hIcon, icon_.record().hIcon);
    EXPECT_FALSE(timerRuns()) << "held: the retries stop";
}

TEST_F(TrayShellTest, RemovingARefusedIconStopsTheRetries) {
    accepts_.clear();
    icon_.show("Vintrale");
    icon_.remove();
    EXPECT_FALSE(icon_.isShown());
    EXPECT_FALSE(timerRuns());
}

TEST_F(TrayShellTest, TheShellsEndIsLearnedWithoutLookingAndTheIconHandedToTheNext) {
    icon_.show("Vintrale");
    ASSERT_TRUE(icon_.isHeldByShell());
    EXPECT_EQ(processesOpened_, 1);
    EXPECT_FALSE(timerRuns());

    // The shell's process ends and no other comes yet: the entry is gone, and handed over again
    // until a shell takes it.
    accepts_.clear();
    calls_.clear();
    endShell();
    ASSERT_TRUE(pumpUntil([&] { return !reports_.empty(); }));
    EXPECT_EQ(reports_, std::vector<bool>{false});
    EXPECT_FALSE(icon_.isHeldByShell());
    EXPECT_TRUE(icon_.isShown());
    ASSERT_TRUE(pumpUntil([&] { return adds() >= 2; })) << "handed over again on a timer";

    // A new shell, whose process is watched in turn.
    startShell();
    accepts_ = {NIM_ADD, NIM_MODIFY};
    ASSERT_TRUE(pumpUntil([&] { return icon_.isHeldByShell(); }));
    EXPECT_EQ(reports_, (std::vector<bool>{false, true}));
    EXPECT_EQ(processesOpened_, 2);
    EXPECT_FALSE(timerRuns());

    // Its end is learned in turn; the broadcast of the one after it takes the icon at once.
    endShell();
    ASSERT_TRUE(pumpUntil([&] { return reports_.size() == 3; }));
    startShell();
    taskbarCreated();
    EXPECT_TRUE(icon_.isHeldByShell());
    EXPECT_EQ(reports_, (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(timerRuns());
}

TEST_F(TrayShellTest, AShellThatEndsWhileNoIconIsShownIsNoNews) {
    icon_.show("Vintrale");
    icon_.remove();
    calls_.clear();
    endShell();
    EXPECT_FALSE(pumpUntil([&] { return !reports_.empty() || !calls_.empty(); },
                           std::chrono::milliseconds(5 * retryPeriodMs)));
    EXPECT_FALSE(timerRuns());
}

} // namespace
} // namespace vintrale::win32
