#include "qt/app/end_signals.h"

#include <QCoreApplication>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace vintrale::qt {
namespace {

// SIGTERM and SIGINT reach the handler through the event loop, once each, and the default
// handling comes back when the watch ends.
TEST(EndOnSignals, EachSignalAsksForTheEndFromTheEventLoop) {
    for (const int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(number);
        int requests = 0;
        {
            EndOnSignals watch;
            watch.answerFromEventLoop([&requests] { ++requests; });
            ASSERT_EQ(std::raise(number), 0);
            EXPECT_EQ(requests, 0); // not from inside the signal handler
            EXPECT_TRUE(QTest::qWaitFor([&requests] { return requests == 1; }));
            // Two more in a row: each is answered, nothing is lost or crashes.
            ASSERT_EQ(std::raise(number), 0);
            ASSERT_EQ(std::raise(number), 0);
            EXPECT_TRUE(QTest::qWaitFor([&requests] { return requests >= 2; }));
        }
        struct sigaction now = {};
        ASSERT_EQ(sigaction(number, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

// A signal that comes before anything can answer it (while Qt starts, before the window loads)
// neither ends the process by default nor gets lost: the first loop answers it.
TEST(EndOnSignals, ASignalBeforeTheAnswerIsKeptForIt) {
    for (const int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(number);
        int requests = 0;
        EndOnSignals watch;
        ASSERT_EQ(std::raise(number), 0);
        QCoreApplication::processEvents();
        watch.answerFromEventLoop([&requests] { ++requests; });
        EXPECT_TRUE(QTest::qWaitFor([&requests] { return requests == 1; }));
    }
}

} // namespace
} // namespace vintrale::qt
