#include "qt/results_box/results_box.h"
#include "tests/support/loaded_window.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace vintrale::qt {
namespace {

using TicketCeilingTest = LoadedWindow;

// A press and release on the button, left in the event queue as a player's click would be
// while a refresh keeps the window busy.
void queueClick(QPushButton& button) {
    const QPointF centre = QRectF(button.rect()).center();
    const QPointF global = button.mapToGlobal(centre);
    QCoreApplication::postEvent(&button,
                                new QMouseEvent(QEvent::MouseButtonPress, centre, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&button,
                                new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// However large the count, a click on 按钮1 made during a refresh is answered right after it,
// in the same tick, and the box keeps the tickets of that refresh.
TEST_F(TicketCeilingTest, AClickDuringAHugeRefreshIsAnsweredInTheSameTick) {
    // A tick comes when the test says; the refresh it makes takes longer than a period.
    testing::StillClocks stillClocks;
    window().countEdit()->setText(QStringLiteral("99999999"));
    window().startStopButton()->click();
    ASSERT_FALSE(program.runState().isIdle);

    queueClick(*window().startStopButton());
    window().events().timerExpired();

    EXPECT_TRUE(program.runState().isIdle);
    EXPECT_EQ(window().churnTimer().period(), 0);
    EXPECT_EQ(window().startStopButton()->text(), QStringLiteral("开始算号"));
    EXPECT_EQ(window().resultsBox()->content().lineCount(), ResultsDisplay::maxTickets + 1);
}

} // namespace
} // namespace vintrale::qt
