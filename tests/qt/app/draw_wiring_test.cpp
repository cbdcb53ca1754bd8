#include "qt/app/program.h"
#include "qt/results_box/results_box.h"
#include "qt/system/message_box.h"
#include "tests/support/qt_seams.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vintrale::qt {
namespace {

// The draw as the program binds it: 按钮1's clicks and 时钟1's expiries reach the run control.
class DrawWiring : public ::testing::Test {
protected:
    void SetUp() override { program.loadMainWindow(); }
    MainWindow& window() { return program.mainWindow(); }
    void tick() { window().events().timerExpired(); }
    QString resultsText() { return window().resultsBox()->toPlainText(); }

    testing::StillClocks stillClocks; // ticks come when the test says
    testing::ScriptedMessageBoxes boxes{[](const MessageBoxRequest&) {
        return MessageAnswer::ok;
    }};
    Program program{ProgramLocation{"/opt/vintrale", "vintrale"}};
};

TEST_F(DrawWiring, StartButtonAndTimerRunTheDraw) {
    window().startStopButton()->click();
    EXPECT_FALSE(program.runState().isIdle);
    EXPECT_EQ(window().churnTimer().period(), 100);
    EXPECT_EQ(window().startStopButton()->text(), QStringLiteral("停止算号"));

    tick();
    // The declared count of five tickets, in the program's final formats.
    const QStringList lines = window().resultsBox()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.first().size(), 21);

    window().startStopButton()->click();
    EXPECT_TRUE(program.runState().isIdle);
    EXPECT_EQ(window().churnTimer().period(), 0);
}

// A press that comes while a tick draws waits in Qt's queue and is answered in the tick's last
// step; the box it opens is the system layer's, and the timer's ticks while it is up still
// write into the results box. That the run goes on behind the box, and a timed run ends there,
// is the draw timer handler's test.
struct BoxOpener {
    const char* what;
    void (*press)(MainWindow&);
    const char* caption;
};
const BoxOpener boxOpeners[] = {
    {"按钮2 during a run", [](MainWindow& w) { w.copyButton()->click(); }, "警告"},
    {"a close request", [](MainWindow& w) { w.requestClose(); }, "提示！"},
};

void queuePress(MainWindow& window, const BoxOpener& opener) {
    QMetaObject::invokeMethod(
        &window, [&window, press = opener.press] { press(window); }, Qt::QueuedConnection);
}

TEST_F(DrawWiring, TicksRefreshTheResultsWhileABoxOpenedInsideATickIsUp) {
    for (const BoxOpener& opener : boxOpeners) {
        SCOPED_TRACE(opener.what);
        window().startStopButton()->click();
        QStringList captions;
        bool refreshedInBox = false;
        boxes.replace([&](const MessageBoxRequest& request) {
            captions.append(request.caption);
            const QString before = resultsText();
            tick();
            refreshedInBox = resultsText() != before;
            return MessageAnswer::yes; // to the close question: the window stays, the run too
        });
        queuePress(window(), opener);
        tick();
        EXPECT_EQ(captions, QStringList{QString::fromUtf8(opener.caption)});
        EXPECT_TRUE(refreshedInBox);
        window().startStopButton()->click();
    }
}

} // namespace
} // namespace vintrale::qt
