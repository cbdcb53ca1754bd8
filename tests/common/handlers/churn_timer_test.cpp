#include "tests/support/fake_front_end.h"

#include <algorithm>
#include <vector>

namespace vintrale::testing {
namespace {

// The draw timer with a tick of the test's own: it counts how deep ticks nest.
class ChurnTimerTest : public FakeFrontEnd {
protected:
    ChurnTimerTest() {
        create();
        churnTimer().setPeriod(100);
        churnTimer().setTick([this] {
            ++depth;
            deepest = std::max(deepest, depth);
            ++ticks;
            if (tickBody) {
                tickBody();
            }
            --depth;
        });
    }
    ChurnTimer& churnTimer() { return handlers.churnTimer(); }

    std::function<void()> tickBody;
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
};

TEST_F(ChurnTimerTest, APeriodBelowZeroStopsTheTimer) {
    churnTimer().setPeriod(-5);
    EXPECT_EQ(window.period, 0);
}

// An expiry that falls inside the tick comes once the tick has returned, unless a new period,
// written in the tick or before the held-back expiry is due, made it stale.
TEST_F(ChurnTimerTest, DeliversAHeldBackExpiryOnceUnlessThePeriodChanged) {
    struct Case {
        const char* what;
        int periodWritten; // -1: none
        bool inTick;
        int ticksAfterwards;
    };
    const Case cases[] = {
        {"nothing written", -1, false, 2},
        {"the same period", 100, false, 2},
        {"another period in the tick", 200, true, 1},
        {"another period after it", 200, false, 1},
        {"stopped in the tick", 0, true, 1},
        {"stopped after it", 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        churnTimer().setPeriod(100);
        window.runEventLoopOnce();
        ticks = 0;
        deepest = 0;
        tickBody = [&] {
            if (ticks == 1) {
                churnTimer().onExpired(); // falls inside this tick
                if (c.inTick && c.periodWritten >= 0) {
                    churnTimer().setPeriod(c.periodWritten);
                }
                churnTimer().letPendingEventsRun();
            }
        };
        churnTimer().onExpired();
        EXPECT_EQ(ticks, 1);
        if (!c.inTick && c.periodWritten >= 0) {
            churnTimer().setPeriod(c.periodWritten);
        }
        window.runEventLoopOnce();
        window.runEventLoopOnce();
        EXPECT_EQ(ticks, c.ticksAfterwards);
        EXPECT_EQ(deepest, 1);
    }
}

// A box opened inside the tick waits in a loop of its own; expiries there are delivered one
// level deeper, and inside that nested tick they are held back again.
TEST_F(ChurnTimerTest, DeliversExpiriesInsideABoxItsTickOpenedOneLevelDeeper) {
    int ticksInBox = 0;
    system.onBox = [&](const Box&) {
        for (int i = 0; i < 3; ++i) {
            const int before = ticks;
            churnTimer().onExpired();
            ticksInBox += ticks - before;
        }
        return MessageAnswer::ok;
    };
    tickBody = [&] {
        if (ticks == 1) {
            system.showMessageBox("text", "caption", MessageStyle::warning);
        } else if (system.messageBoxesOpen() > 0) {
            churnTimer().onExpired(); // inside a nested tick: held back
        }
        churnTimer().letPendingEventsRun();
    };
    churnTimer().onExpired();
    EXPECT_EQ(ticksInBox, 3);
    EXPECT_EQ(deepest, 2);
    // What was held back last comes once more after the outer tick, not once per hold.
    const int afterBox = ticks;
    for (int i = 0; i < 3; ++i) {
        window.runEventLoopOnce();
    }
    EXPECT_EQ(ticks, afterBox + 1);
    EXPECT_EQ(deepest, 2);
}

// The run control's own ticks behind a box opened inside a tick, whichever press opened it: the
// run goes on, refreshing, and a timed run still ends while the box is up.
TEST_F(ChurnTimerTest, ARunGoesOnBehindABoxOpenedInsideATick) {
    struct Opener {
        const char* what;
        void (*press)(Handlers&);
        Box expectedBox;
        MessageAnswer answer;
    };
    const Opener openers[] = {
        {"按钮2 during a run",
         [](Handlers& h) { h.onCopyClicked(); },
         {"请先停止算号", "警告", MessageStyle::warning},
         MessageAnswer::ok},
        // Answered Yes, so the window goes to the tray and the run is not ended by a close.
        {"a close request",
         [](Handlers& h) { EXPECT_FALSE(h.trayBehaviour().onCloseQuery()); },
         {"是否最小化到系统托盘", "提示！", MessageStyle::askYesNo},
         MessageAnswer::yes},
    };
    churnTimer().setTick([this] { handlers.runControl().onDrawTimerTick(); });
    window.countText = "1";
    window.timedMode = true;
    window.secondsText = "1";
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.what);
        system.boxes.clear();
        system.beeps = 0;
        system.clockReads = 0;
        handlers.runControl().onStartStopClicked();
        ASSERT_FALSE(runState().isIdle);
        int ticksWhileUp = 0;
        system.onBox = [&](const Box&) {
            while (!runState().isIdle && ticksWhileUp < 100) {
                churnTimer().onExpired();
                ++ticksWhileUp;
            }
            return opener.answer;
        };
        // The press waits in the queue until the tick's last step.
        window.post([this, &opener] { opener.press(handlers); });
        churnTimer().onExpired();
        EXPECT_EQ(system.boxes, std::vector<Box>{opener.expectedBox});
        EXPECT_TRUE(runState().isIdle);
        EXPECT_EQ(refreshesOfOneTicket(), 10u);
        EXPECT_EQ(system.beeps, 1);
        EXPECT_EQ(window.captionText, "Vintrale-[00：00：01]");
    }
}

} // namespace
} // namespace vintrale::testing
