#include "platform/message_box.h"
#include "window/period_timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace vintrale {
namespace {

TEST(PeriodTimer, FollowsItsPeriodProperty) {
    PeriodTimer timer;
    QSignalSpy expired(&timer, &PeriodTimer::expired);
    EXPECT_EQ(timer.period(), 0);
    EXPECT_FALSE(expired.wait(150)); // no period, no event

    timer.setPeriod(-5);
    EXPECT_EQ(timer.period(), 0);

    timer.setPeriod(20);
    EXPECT_TRUE(expired.wait(1000));
    timer.setPeriod(0);
    expired.clear();
    EXPECT_FALSE(expired.wait(100));
}

TEST(PeriodTimer, HoldsBackAnExpiryWhileItsHandlerRuns) {
    PeriodTimer timer;
    int depth = 0;
    int deepest = 0;
    int handled = 0;
    QObject::connect(&timer, &PeriodTimer::expired, [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        ++handled;
        // A slow handler that lets pending events run, as a draw tick does.
        QTest::qWait(30);
        QCoreApplication::processEvents();
        --depth;
    });
    timer.setPeriod(5);
    QTRY_VERIFY_WITH_TIMEOUT(handled >= 4, 5000);
    timer.setPeriod(0);
    EXPECT_EQ(deepest, 1);
}

// An expiry that falls inside the handler comes once the handler has returned, unless a new
// period, written in the handler or before the held-back expiry is due, made it stale.
TEST(PeriodTimer, DeliversAHeldBackExpiryOnceUnlessThePeriodChanged) {
    struct Case {
        const char* what;
        int periodWritten; // -1: none
        bool inHandler;
        int handledAfterwards;
    };
    const Case cases[] = {
        {"nothing written", -1, false, 2},
        {"the same period", 100, false, 2},
        {"another period in the handler", 200, true, 1},
        {"another period after it", 200, false, 1},
        {"stopped in the handler", 0, true, 1},
        {"stopped after it", 0, false, 1},
    };
    for (const Case& c : cases) {
        PeriodTimer timer;
        timer.setDrivenByHand(true);
        timer.setPeriod(100);
        int depth = 0;
        int deepest = 0;
        int handled = 0;
        QObject::connect(&timer, &PeriodTimer::expired, [&] {
            ++depth;
            deepest = std::max(deepest, depth);
            if (++handled == 1) {
                timer.fire(); // falls inside this handler
                if (c.inHandler && c.periodWritten >= 0) {
                    timer.setPeriod(c.periodWritten);
                }
                QCoreApplication::processEvents();
            }
            --depth;
        });
        timer.fire();
        EXPECT_EQ(handled, 1) << c.what;
        if (!c.inHandler && c.periodWritten >= 0) {
            timer.setPeriod(c.periodWritten);
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(handled, c.handledAfterwards) << c.what;
        EXPECT_EQ(deepest, 1) << c.what;
    }
}

// A box opened inside the handler waits in a loop of its own; expiries there are delivered one
// level deeper, and inside that nested handler they are held back again.
TEST(PeriodTimer, DeliversExpiriesInsideABoxItsHandlerOpenedOneLevelDeeper) {
    PeriodTimer timer;
    timer.setDrivenByHand(true);
    timer.setPeriod(100);
    int depth = 0;
    int deepest = 0;
    int handled = 0;
    int handledInBox = 0;
    setMessageBoxScript([&](const MessageBoxRequest&) {
        for (int i = 0; i < 3; ++i) {
            const int before = handled;
            timer.fire();
            handledInBox += handled - before;
        }
        return MessageAnswer::ok;
    });
    QObject::connect(&timer, &PeriodTimer::expired, [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        if (++handled == 1) {
            showMessageBox(QStringLiteral("text"), QStringLiteral("caption"),
                           MessageStyle::warning);
        } else if (messageBoxesOpen() > 0) {
            timer.fire(); // inside a nested handler: held back
        }
        timer.letPendingEventsRun();
        --depth;
    });
    timer.fire();
    setMessageBoxScript({});
    EXPECT_EQ(handledInBox, 3);
    EXPECT_EQ(deepest, 2);
    // What was held back last comes once more after the outer handler, not once per hold.
    const int afterBox = handled;
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(handled, afterBox + 1);
    EXPECT_EQ(deepest, 2);
}

// The running clock, not a hand: Qt fires no timer again inside its own timeout, so expiries
// must reach a handler that waits in a box by another road.
TEST(PeriodTimer, TheClocksExpiriesReachAHandlerWaitingInABox) {
    PeriodTimer timer;
    int handled = 0;
    bool reachedInBox = false;
    setMessageBoxScript([&](const MessageBoxRequest&) {
        // Waits for a state, not for a time: three more ticks while the box is up.
        reachedInBox = QTest::qWaitFor([&handled] { return handled >= 4; }, 10000);
        return MessageAnswer::ok;
    });
    QObject::connect(&timer, &PeriodTimer::expired, [&] {
        if (++handled == 1) {
            showMessageBox(QStringLiteral("text"), QStringLiteral("caption"),
                           MessageStyle::warning);
        }
        timer.letPendingEventsRun();
    });
    timer.setPeriod(10);
    QTRY_VERIFY_WITH_TIMEOUT(handled >= 1, 10000);
    timer.setPeriod(0);
    setMessageBoxScript({});
    EXPECT_TRUE(reachedInBox);
}

// Real time, with bounds wide enough for a loaded machine: the first expiry comes one period
// after the write, and writing the same period again does not put it off.
TEST(PeriodTimer, FirstExpiryComesOnePeriodAfterTheWriteAndTheSamePeriodKeepsTheRhythm) {
    constexpr int period = 1000;
    PeriodTimer timer;
    QElapsedTimer clock;
    qint64 firstAt = -1;
    QObject::connect(&timer, &PeriodTimer::expired, [&] {
        if (firstAt < 0) {
            firstAt = clock.elapsed();
        }
    });
    clock.start();
    timer.setPeriod(period);
    QTest::qWait(period * 3 / 10);
    const qint64 writtenAgainAt = clock.elapsed();
    timer.setPeriod(period);
    QTRY_VERIFY_WITH_TIMEOUT(firstAt >= 0, 10 * period);
    timer.setPeriod(0);
    EXPECT_GE(firstAt, period - 10);
    // A restart at the second write would have put the first expiry a whole period after it.
    EXPECT_LT(firstAt, writtenAgainAt + period);
}

} // namespace
} // namespace vintrale
