#include "qt/app/program.h"
#include "qt/system/message_box.h"
#include "qt/window/period_timer.h"
#include "tests/support/qt_seams.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

namespace vintrale::qt {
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

// The real clock through the draw timer's guard: a slow tick that lets pending events run is
// never entered again from inside.
TEST(PeriodTimer, ASlowTickIsNeverEnteredFromInside) {
    const testing::ScriptedMessageBoxes boxes(
        [](const MessageBoxRequest&) { return MessageAnswer::no; });
    Program program{ProgramLocation{"/opt/vintrale", "vintrale"}};
    program.loadMainWindow();
    ChurnTimer& churnTimer = program.handlers().churnTimer();
    int depth = 0;
    int deepest = 0;
    int handled = 0;
    churnTimer.setTick([&] {
        ++depth;
        deepest = std::max(deepest, depth);
        ++handled;
        QTest::qWait(30);
        churnTimer.letPendingEventsRun();
        --depth;
    });
    churnTimer.setPeriod(5);
    QTRY_VERIFY_WITH_TIMEOUT(handled >= 4, 5000);
    churnTimer.setPeriod(0);
    EXPECT_EQ(deepest, 1);
}

// At most one expiry is on its way, and one posted under an earlier period never arrives.
TEST(PeriodTimer, PostsOneExpiryAtATimeAndDropsOneMadeStale) {
    const testing::StillClocks stillClocks;
    PeriodTimer timer;
    timer.setPeriod(100);
    QSignalSpy expired(&timer, &PeriodTimer::expired);
    timer.postExpiry();
    timer.postExpiry();
    QCoreApplication::processEvents();
    EXPECT_EQ(expired.count(), 1);

    for (int newPeriod : {200, 0}) {
        expired.clear();
        timer.postExpiry();
        timer.setPeriod(newPeriod);
        QCoreApplication::processEvents();
        EXPECT_EQ(expired.count(), 0) << newPeriod;
    }
}

// The running clock, not a hand: Qt fires no timer again inside its own timeout, so expiries
// must reach a handler that waits in a box by another road.
TEST(PeriodTimer, TheClocksExpiriesReachAHandlerWaitingInABox) {
    PeriodTimer timer;
    int handled = 0;
    bool reachedInBox = false;
    const testing::ScriptedMessageBoxes boxes([&](const MessageBoxRequest&) {
        // Waits for a state, not for a time: three more ticks while the box is up.
        reachedInBox = QTest::qWaitFor([&handled] { return handled >= 4; }, 10000);
        return MessageAnswer::ok;
    });
    QObject::connect(&timer, &PeriodTimer::expired, [&] {
        if (++handled == 1) {
            showMessageBox(QStringLiteral("text"), QStringLiteral("caption"),
                           MessageStyle::warning);
        }
        QCoreApplication::processEvents();
    });
    timer.setPeriod(10);
    QTRY_VERIFY_WITH_TIMEOUT(handled >= 1, 10000);
    timer.setPeriod(0);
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

// Each expiry is due a period after the one before, however long its handler takes, so the
// elapsed-time caption keeps pace with the clock. A timer set again after each handler loses
// the handler's time at every tick, so its last expiry can come no sooner than the bound below:
// sleeps only ever last longer, and a loaded machine moves only the right timer towards it.
TEST(PeriodTimer, KeepsItsRhythmWhateverTheHandlerTakes) {
    constexpr int period = 50;
    constexpr int handlerTakes = 40;
    constexpr int expiries = 20;
    constexpr int soonestIfSetAfterEachHandler =
        period + (expiries - 1) * (period + handlerTakes); // 1,760 ms, against 1,000 ms
    PeriodTimer timer;
    QElapsedTimer clock;
    int handled = 0;
    qint64 lastAt = -1;
    QObject::connect(&timer, &PeriodTimer::expired, [&] {
        if (++handled == expiries) {
            lastAt = clock.elapsed();
        }
        QThread::msleep(handlerTakes);
    });
    clock.start();
    timer.setPeriod(period);
    QTRY_VERIFY_WITH_TIMEOUT(lastAt >= 0, 20 * expiries * period);
    timer.setPeriod(0);
    EXPECT_GE(lastAt, expiries * period - 10);
    EXPECT_LT(lastAt, soonestIfSetAfterEachHandler);
}

} // namespace
} // namespace vintrale::qt
