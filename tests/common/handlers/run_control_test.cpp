/*
 * Drives RunControl through its start/stop press and its draw timer ticks on a fake front end. It
 * checks the run state, timer period, button caption, window caption, beeps, boxes and
 * announcements. The period is 100 while running and 0 when idle. In timed mode each tick is
 * counted, the caption shows the whole seconds elapsed, and the run ends on the tick whose count
 * reaches ten times the seconds, with one beep and the window brought back from the tray. Empty
 * seconds take an error road that stops the run before its box and draws nothing. Presses posted
 * to the window's queue are answered only at the end of a tick, after its refresh.
 */
#include "common/handlers/run_announcement.h"
#include "tests/support/fake_front_end.h"

#include <functional>
#include <string>
#include <vector>

namespace vintrale::testing {
namespace {

// The caption written by every start or stop press while timed mode is off.
const std::string branding = "Vintrale Harnwick出品-www.harnwick.com";

// Builds a timed run's caption from an elapsed time such as "00：00：03".
std::string timed(const std::string& time) {
    return "Vintrale-[" + time + "]";
}

class RunControlTest : public FakeFrontEnd {
protected:
    // A count of 1 makes each refresh draw a single ticket. Every box records the period at the
    // moment it is shown and answers OK.
    RunControlTest() {
        create();
        window.countText = "1";
        system.onBox = [this](const Box&) {
            periodWhileBoxShown = window.period;
            return MessageAnswer::ok;
        };
    }

    RunControl& runControl() { return handlers.runControl(); }
    std::string buttonText() { return window.buttonCaptions[Button::startStop]; }
    void setTimed(bool on, const char* seconds) {
        window.timedMode = on;
        window.secondsText = seconds;
    }
    // The state any ended run must leave: idle, tick count back at 0, timer stopped, start
    // caption.
    void expectIdle(const std::string& where) {
        EXPECT_TRUE(runState().isIdle) << where;
        EXPECT_EQ(runState().tickCount, 0) << where;
        EXPECT_EQ(window.period, 0) << where;
        EXPECT_EQ(buttonText(), "开始算号") << where;
    }
    void expectRunning(const std::string& where) {
        EXPECT_FALSE(runState().isIdle) << where;
        EXPECT_EQ(window.period, 100) << where;
        EXPECT_EQ(buttonText(), "停止算号") << where;
    }
    // A press on 按钮1 that waits in the window's queue.
    void postStartStopPress() {
        // The posted press waits until something runs the window's pending events.
        window.post([this] { runControl().onStartStopClicked(); });
    }

    // The value -1 means no box has been shown, which keeps it apart from a period of 0.
    int periodWhileBoxShown = -1;
};

TEST_F(RunControlTest, StartAndStopWithTimedModeOff) {
    runControl().onStartStopClicked();
    expectRunning("started");
    EXPECT_EQ(runState().tickCount, 0);
    EXPECT_EQ(window.captionText, branding);

    runControl().onDrawTimerTick();
    runControl().onDrawTimerTick();
    EXPECT_EQ(refreshesOfOneTicket(), 2u);
    EXPECT_EQ(runState().tickCount, 0); // untimed ticks are not counted
    EXPECT_EQ(window.captionText, branding);
    const std::string lastTickets = window.resultsContent;

    // The caption is changed before the stop to show that the stopping press writes the branding
    // again.
    window.captionText = "Vintrale";
    runControl().onStartStopClicked();
    expectIdle("stopped");
    EXPECT_EQ(window.captionText, branding); // set again on the stopping press
    EXPECT_EQ(window.resultsContent, lastTickets);
    EXPECT_EQ(system.beeps, 0);
    EXPECT_TRUE(system.boxes.empty());
}

TEST_F(RunControlTest, TimedRunEndsOnTickTenTimesItsSeconds) {
    struct Case {
        const char* seconds;
        int wholeSeconds;
        const char* finalTime;
    };
    const Case cases[] = {
        {"1", 1, "00：00：01"},
        {"2", 2, "00：00：02"},
        {"３", 3, "00：00：03"}, // full-width digits count like ASCII ones
        {"5", 5, "00：00：05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The counters are reset per case because the fixture is shared across all cases.
        system.clockReads = 0;
        system.beeps = 0;
        setTimed(true, c.seconds);
        window.captionText = "Vintrale";
        runControl().onStartStopClicked();
        EXPECT_EQ(window.captionText, "Vintrale"); // timed: untouched

        int ticks = 0;
        // The 1000-tick cap ends the loop if the run never goes idle.
        while (!runState().isIdle && ticks < 1000) {
            runControl().onDrawTimerTick();
            ++ticks;
            if (!runState().isIdle) {
                EXPECT_EQ(runState().tickCount, ticks);
                EXPECT_EQ(system.beeps, 0) << "tick " << ticks;
                // Whole seconds only: ticks 1 to 9 show no time yet.
                EXPECT_EQ(window.captionText, timed("00：00：0" + std::to_string(ticks / 10)))
                    << "tick " << ticks;
            }
        }
        // The run lasts ten ticks per second, for example 30 ticks for "３".
        EXPECT_EQ(ticks, 10 * c.wholeSeconds);
        EXPECT_EQ(refreshesOfOneTicket(), 10u * static_cast<unsigned>(c.wholeSeconds));
        EXPECT_EQ(system.beeps, 1);
        EXPECT_EQ(window.captionText, timed(c.finalTime));
        expectIdle(c.seconds);
        // With a count of 1, the box holds exactly one ticket after the stop.
        EXPECT_EQ(window.resultLines().size(), 1u); // the stopping tick refreshed once more
    }
}

TEST_F(RunControlTest, SecondsThatAreNoPositiveNumberEndTheRunOnItsFirstTick) {
    // None of these is a positive number of seconds, so the first counted tick already meets the
    // limit and the caption shows 00：00：00. Blanks alone are not treated as empty, since no error
    // box appears.
    for (const char* seconds : {"abc", "0", "-3", "  ", "-0"}) {
        SCOPED_TRACE(seconds);
        system.clockReads = 0;
        system.beeps = 0;
        setTimed(true, seconds);
        runControl().onStartStopClicked();
        runControl().onDrawTimerTick();
        EXPECT_EQ(system.beeps, 1);
        EXPECT_EQ(refreshesOfOneTicket(), 1u);
        EXPECT_EQ(window.captionText, timed("00：00：00"));
        expectIdle(seconds);
    }
    EXPECT_TRUE(system.boxes.empty());
}

TEST_F(RunControlTest, EmptySecondsStopWithTheErrorAndDrawNothing) {
    window.countText = "2";
    // A tick without a run still fills the box, here with two tickets that the error road must
    // leave alone.
    runControl().onDrawTimerTick(); // something in the box that must stay
    const std::string shownBefore = window.resultsContent;
    const std::uint32_t readsBefore = system.clockReads;
    // The step count of pending events is taken so the test can show the error road never runs the
    // window's queue.
    const int stepsBefore = window.pendingEventSteps;

    setTimed(true, "");
    window.captionText = "before";
    runControl().onStartStopClicked();
    // A click that waits in the queue must not be answered on this road.
    postStartStopPress();
    runControl().onDrawTimerTick();

    EXPECT_EQ(system.boxes, (std::vector<Box>{{"定时设置错误", "错误", MessageStyle::error}}));
    EXPECT_EQ(periodWhileBoxShown, 0); // stopped before the box waits for its answer
    expectIdle("after the error");
    EXPECT_EQ(window.captionText, "before");
    EXPECT_EQ(window.resultsContent, shownBefore);
    EXPECT_EQ(system.clockReads, readsBefore);
    EXPECT_EQ(system.beeps, 0);
    EXPECT_EQ(window.pendingEventSteps, stepsBefore);

    window.runEventLoopOnce(); // the queued click, after the tick: a new run
    expectRunning("clicked after the tick");
}

TEST_F(RunControlTest, TimedModeIsLookedAtOnEveryTick) {
    // Timed mode off: ticks refresh the box, but the count stays at the start's 0.
    setTimed(false, "1");
    runControl().onStartStopClicked();
    runControl().onDrawTimerTick();
    runControl().onDrawTimerTick();
    EXPECT_EQ(runState().tickCount, 0);

    // Ticked mid-run: counting starts from the start's 0.
    window.timedMode = true;
    // Four counted ticks bring the count to 4; ticks 5 to 10 then end the run.
    for (int tick = 1; tick <= 4; ++tick) {
        runControl().onDrawTimerTick();
    }
    EXPECT_EQ(runState().tickCount, 4);

    // Unticked: counting and caption pause where they are.
    window.captionText = timed("paused");
    window.timedMode = false;
    runControl().onDrawTimerTick();
    runControl().onDrawTimerTick();
    EXPECT_EQ(runState().tickCount, 4);
    EXPECT_EQ(window.captionText, timed("paused"));
    expectRunning("unticked");

    // Ticked again: on from 4, ending on the tenth counted tick.
    window.timedMode = true;
    // Ticks 5 to 9 stay under the limit of 10, and the tenth counted tick ends the run.
    for (int tick = 5; tick <= 9; ++tick) {
        runControl().onDrawTimerTick();
        EXPECT_FALSE(runState().isIdle) << tick;
    }
    runControl().onDrawTimerTick();
    EXPECT_EQ(window.captionText, timed("00：00：01"));
    EXPECT_EQ(system.beeps, 1);
    expectIdle("ended");
}

TEST_F(RunControlTest, ChangedSecondsCountFromTheNextTick) {
    setTimed(true, "5");
    runControl().onStartStopClicked();
    for (int tick = 1; tick <= 20; ++tick) {
        runControl().onDrawTimerTick();
    }
    EXPECT_FALSE(runState().isIdle);
    // Two seconds have passed already: the next tick ends the run.
    window.secondsText = "1";
    // Tick 21 is past the new limit of 10 ticks, and 21/10 gives the 2 seconds shown in the
    // caption.
    runControl().onDrawTimerTick();
    EXPECT_EQ(window.captionText, timed("00：00：02"));
    expectIdle("shortened");
}

TEST_F(RunControlTest, EmptiedSecondsMidRunStopWithTheError) {
    setTimed(true, "5");
    runControl().onStartStopClicked();
    runControl().onDrawTimerTick();
    // Emptying the seconds after one counted tick sends the next tick down the error road, which
    // leaves that tick's 00：00：00 caption in place.
    window.secondsText.clear();
    runControl().onDrawTimerTick();
    EXPECT_EQ(system.boxes.size(), 1u);
    expectIdle("emptied");
    EXPECT_EQ(window.captionText, timed("00：00：00"));
}

TEST_F(RunControlTest, ManualStopKeepsTheElapsedTimeCaption) {
    setTimed(true, "60");
    runControl().onStartStopClicked();
    // 35 ticks are 3 whole seconds, which the manual stop keeps in the caption; there is no beep
    // because the time was not up.
    for (int tick = 1; tick <= 35; ++tick) {
        runControl().onDrawTimerTick();
    }
    runControl().onStartStopClicked();
    expectIdle("stopped by hand");
    EXPECT_EQ(window.captionText, timed("00：00：03"));
    EXPECT_EQ(system.beeps, 0);

    // The next press with timed mode off brings the branding back.
    window.timedMode = false;
    runControl().onStartStopClicked();
    EXPECT_EQ(window.captionText, branding);
}

TEST_F(RunControlTest, TimeUpBringsTheWindowBackFromTheTray) {
    // The tip marks the window as hidden in the tray while the timed run goes on.
    system.trayTip = "Vintrale";
    window.shown = false;
    setTimed(true, "1");
    runControl().onStartStopClicked();
    for (int tick = 1; tick <= 9; ++tick) {
        runControl().onDrawTimerTick();
    }
    // The run goes on while hidden.
    EXPECT_FALSE(window.shown);
    EXPECT_TRUE(system.trayTip.has_value());
    EXPECT_EQ(refreshesOfOneTicket(), 9u);

    runControl().onDrawTimerTick();
    EXPECT_TRUE(window.shown);
    EXPECT_FALSE(system.trayTip.has_value());
    expectIdle("time up");
}

// A run that ends is told once, with what the box keeps; starting, ticking and the error road
// tell nothing.
TEST_F(RunControlTest, AnEndedRunTellsItsTicketsOnce) {
    // Each road ends a run a different way, and told is how many announcements it must make.
    struct Road {
        const char* what;
        std::function<void()> run;
        std::size_t told;
    };
    const Road roads[] = {
        {"stopped with the button",
         [this] {
             runControl().onStartStopClicked();
             runControl().onDrawTimerTick();
             runControl().onDrawTimerTick();
             EXPECT_TRUE(window.announcements.empty()) << "while running";
             runControl().onStartStopClicked();
         },
         1},
        {"a timed run, time up",
         [this] {
             setTimed(true, "1");
             runControl().onStartStopClicked();
             for (int tick = 1; tick <= 10; ++tick) {
                 runControl().onDrawTimerTick();
             }
         },
         1},
        {"a timed run stopped by hand",
         [this] {
             setTimed(true, "60");
             runControl().onStartStopClicked();
             runControl().onDrawTimerTick();
             runControl().onStartStopClicked();
         },
         1},
        {"a press that waited while a tick drew",
         [this] {
             // The posted press is answered at the end of the tick, so the run stops inside the
             // tick, after its refresh.
             runControl().onStartStopClicked();
             postStartStopPress();
             runControl().onDrawTimerTick();
         },
         1},
        {"the wrong timed setting",
         [this] {
             // Empty seconds with timed mode on take the error road, which announces nothing.
             setTimed(true, "");
             runControl().onStartStopClicked();
             runControl().onDrawTimerTick();
         },
         0},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        window.announcements.clear();
        // A count of 3 makes the announcement list three tickets, and timed mode is reset after
        // the earlier roads.
        window.countText = "3";
        setTimed(false, "");
        road.run();
        expectIdle(road.what);
        ASSERT_EQ(window.announcements.size(), road.told);
        if (road.told > 0) {
            // The box's last refresh, not one before it.
            EXPECT_EQ(window.announcements.back(), runEndAnnouncement(window.resultsContent));
            EXPECT_EQ(window.resultLines().size(), 3u);
        }
    }
}

TEST_F(RunControlTest, PendingEventsAreAnsweredAtTheEndOfATick) {
    runControl().onStartStopClicked();
    // A press that arrives while the tick is drawing stops the run inside the tick, after
    // the refresh.
    postStartStopPress();
    // The single refresh shows the tick drew once before the queued press stopped the run.
    runControl().onDrawTimerTick();
    expectIdle("stopped inside the tick");
    EXPECT_EQ(refreshesOfOneTicket(), 1u);
}

// A tick reads each of its inputs once, before it writes anything.
TEST_F(RunControlTest, ATickReadsTheCountAndTheSecondsOnce) {
    setTimed(true, "5");
    runControl().onStartStopClicked();
    window.editReads.clear();
    runControl().onDrawTimerTick();
    // One read of each input and one write of the results box per tick.
    EXPECT_EQ(window.editReads[EditBox::count], 1);
    EXPECT_EQ(window.editReads[EditBox::seconds], 1);
    EXPECT_EQ(window.resultsEdits, 1);
}

TEST_F(RunControlTest, TicksOfTheTimerDriveTheRun) {
    setTimed(true, "1");
    runControl().onStartStopClicked();
    for (int tick = 1; tick <= 10; ++tick) {
        // These expiries go through the handlers' churn timer rather than calling onDrawTimerTick
        // directly, and ten of them end a one-second run just as ten direct ticks do.
        handlers.churnTimer().onExpired();
    }
    EXPECT_EQ(refreshesOfOneTicket(), 10u);
    EXPECT_EQ(system.beeps, 1);
    expectIdle("ended by the timer's ticks");
}

} // namespace
} // namespace vintrale::testing
