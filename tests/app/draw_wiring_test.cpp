#include "app/program.h"
#include "platform/message_box.h"
#include "results_box/results_box.h"
#include "tests/support/qt_seams.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vintrale {
namespace {

// The draw as the program binds it: 按钮1's clicks and 时钟1's expiries reach the run control.
class DrawWiring : public ::testing::Test {
protected:
    void SetUp() override {
        program.loadMainWindow();
        window().drawTimer().setDrivenByHand(true);
    }
    MainWindow& window() { return program.mainWindow(); }
    void tick() { window().drawTimer().fire(); }
    QString resultsText() { return window().resultsBox()->toPlainText(); }

    testing::ScriptedMessageBoxes boxes{[](const MessageBoxRequest&) {
        return MessageAnswer::ok;
    }};
    Program program{ProgramLocation{"/opt/vintrale", "vintrale"}};
};

TEST_F(DrawWiring, StartButtonAndTimerRunTheDraw) {
    window().startStopButton()->click();
    EXPECT_FALSE(program.runState().isIdle);
    EXPECT_EQ(window().drawTimer().period(), 100);
    EXPECT_EQ(window().startStopButton()->text(), QStringLiteral("停止算号"));

    tick();
    // The declared count of five tickets, in the program's final formats.
    const QStringList lines = window().resultsBox()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.first().size(), 21);

    window().startStopButton()->click();
    EXPECT_TRUE(program.runState().isIdle);
    EXPECT_EQ(window().drawTimer().period(), 0);
}

// A box opened from inside a tick: the press that opens it waits while the tick draws and is
// answered in the tick's last step. The box's own loop must let the run go on.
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
        window().startStopButton()->click();
        int ticksInBox = 0;
        QStringList captions;
        boxes.replace([&](const MessageBoxRequest& request) {
            captions.append(request.caption);
            for (int i = 0; i < 3; ++i) {
                const QString before = resultsText();
                tick();
                ++ticksInBox;
                EXPECT_NE(resultsText(), before) << opener.what << ", tick " << i;
            }
            return MessageAnswer::yes; // to the close question: the window stays, the run too
        });
        queuePress(window(), opener);
        tick();
        EXPECT_EQ(captions, QStringList{QString::fromUtf8(opener.caption)}) << opener.what;
        EXPECT_EQ(ticksInBox, 3) << opener.what;
        EXPECT_FALSE(program.runState().isIdle) << opener.what;
        window().startStopButton()->click();
    }
}

} // namespace
} // namespace vintrale
