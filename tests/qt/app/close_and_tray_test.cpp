#include "tests/support/tray_program.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace vintrale::qt {
namespace {

// What the close question decides (which answer hides, the tip whatever the caption reads, the
// question again in the tray, the run going on) is the tray behaviour handler's test; here, that
// a close request reaches it, its box is the real one, and each answer reaches the Qt window and
// icon.
using CloseQuestion = TrayProgram;

TEST_F(CloseQuestion, YesHidesToTheTrayWithTheProgramNameAsTip) {
    answer = MessageAnswer::yes;
    EXPECT_FALSE(window().requestClose());
    EXPECT_EQ(shown, std::vector<Box>{minimiseQuestion});
    EXPECT_FALSE(window().isClosedForGood());
    EXPECT_FALSE(window().isShownOnScreen());
    EXPECT_TRUE(tray().isShown());
    EXPECT_EQ(tray().tip(), "Vintrale");
}

TEST_F(CloseQuestion, NoClosesAndTheProgramEnds) {
    QSignalSpy ended(&window(), &MainWindow::closedForGood);
    answer = MessageAnswer::no;
    EXPECT_TRUE(window().requestClose());
    EXPECT_EQ(shown, std::vector<Box>{minimiseQuestion});
    EXPECT_TRUE(window().isClosedForGood());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(tray().isShown());
}

// The session manager's end (its Die) reaches the application as a Quit request; its cancel
// reaches nothing at all. The end takes the program with it and asks nothing, whether the window
// is shown or hides in the tray.
class SessionEnd : public TrayProgram, public ::testing::WithParamInterface<bool> {};

TEST_P(SessionEnd, TheSessionsEndEndsTheProgramWithoutAQuestion) {
    const bool inTray = GetParam();
    if (inTray) {
        closeToTray();
    }
    QSignalSpy ended(&window(), &MainWindow::closedForGood);
    answer = MessageAnswer::yes; // were the question asked, the program would stay
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(window().isClosedForGood());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(tray().isShown());
}

INSTANTIATE_TEST_SUITE_P(ShownOrInTheTray, SessionEnd, ::testing::Bool());

// A double-click reaches the program in whichever way the notification area reports it, and
// toggles the window exactly once. The window starts shown with an icon, so the icon stays for
// every report and a second toggle would show.
TEST_F(TrayProgram, ADoubleClickOnTheIconTogglesOnceWhateverTheAreaReports) {
    using Reason = QSystemTrayIcon::ActivationReason;
    struct Report {
        Reason reason;
        int afterMs;
    };
    struct AreaCase {
        const char* what;
        std::vector<Report> reports;
        bool expectToggled;
    };
    const int quick = QApplication::doubleClickInterval() / 4;
    const int slow = QApplication::doubleClickInterval() * 3;
    const AreaCase cases[] = {
        {"reported as a double-click", {{Reason::Trigger, 0}, {Reason::DoubleClick, quick}}, true},
        {"reported as two triggers", {{Reason::Trigger, 0}, {Reason::Trigger, quick}}, true},
        {"reported both ways",
         {{Reason::Trigger, 0}, {Reason::Trigger, quick}, {Reason::DoubleClick, 1}},
         true},
        {"with a release after it",
         {{Reason::Trigger, 0}, {Reason::DoubleClick, quick}, {Reason::Trigger, quick}},
         true},
        {"two slow clicks", {{Reason::Trigger, 0}, {Reason::Trigger, slow}}, false},
        {"one click", {{Reason::Trigger, 0}}, false},
        {"right click", {{Reason::Context, 0}}, false},
    };
    std::int64_t now = 0;
    tray().setClockForTests([&now] { return now; });
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        window().setShownOnScreen(true);
        tray().setTrayIcon(trayIconData(), QStringLiteral("Vintrale"));
        now += 100'000;
        for (const Report& report : c.reports) {
            now += report.afterMs;
            ASSERT_TRUE(tray().isShown());
            emit tray().systemTrayIcon()->activated(report.reason);
            QCoreApplication::processEvents();
        }
        window().trayMenu()->hide();
        EXPECT_EQ(window().isShownOnScreen(), !c.expectToggled);
    }
}

TEST_F(TrayProgram, TwoQuickTriggersBringTheWindowBackFromTheTray) {
    std::int64_t now = 1'000;
    tray().setClockForTests([&now] { return now; });
    closeToTray();
    emit tray().systemTrayIcon()->activated(QSystemTrayIcon::Trigger);
    QCoreApplication::processEvents();
    now += QApplication::doubleClickInterval() / 4;
    emit tray().systemTrayIcon()->activated(QSystemTrayIcon::Trigger);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().isShownOnScreen());
    EXPECT_FALSE(tray().isShown());
}

class TrayMenu : public TrayProgram {
protected:
    void SetUp() override {
        TrayProgram::SetUp();
        cursorAt = QGuiApplication::primaryScreen()->geometry().center();
        QCursor::setPos(cursorAt);
    }
    void TearDown() override {
        window().trayMenu()->hide();
        TrayProgram::TearDown();
    }
    QMenu* menu() { return window().trayMenu(); }
    // A context request on the icon, as the notification area reports it.
    void requestMenu() {
        emit tray().systemTrayIcon()->activated(QSystemTrayIcon::Context);
        QCoreApplication::processEvents();
    }
    void choose(QAction* item, Qt::MouseButton button) {
        ASSERT_TRUE(menu()->isVisible());
        QTest::mouseClick(menu(), button, {}, menu()->actionGeometry(item).center());
        QCoreApplication::processEvents();
    }
    QPoint cursorAt;
};

TEST_F(TrayMenu, PopsUpBesideTheCursorWithBothItems) {
    closeToTray();
    requestMenu();
    ASSERT_TRUE(menu()->isVisible());
    EXPECT_EQ(menu()->pos(), cursorAt + QPoint(3, 3));
    ASSERT_EQ(menu()->actions().size(), 2);
    EXPECT_EQ(menu()->actions().at(0), window().showWindowItem());
    EXPECT_EQ(menu()->actions().at(1), window().exitItem());
    EXPECT_FALSE(window().isShownOnScreen()); // the window stays where it was
}

TEST_F(TrayMenu, DismissedWithoutAChoiceChangesNothing) {
    closeToTray();
    requestMenu();
    ASSERT_TRUE(menu()->isVisible());
    QTest::keyClick(menu(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_FALSE(window().isShownOnScreen());
    EXPECT_TRUE(tray().isShown());
    EXPECT_FALSE(window().isClosedForGood());
}

TEST_F(TrayMenu, ShowWindowBringsItBackWithEitherButton) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        closeToTray();
        requestMenu();
        choose(window().showWindowItem(), button);
        EXPECT_TRUE(window().isShownOnScreen());
        EXPECT_FALSE(tray().isShown());
    }
}

TEST_F(TrayMenu, ExitEndsWithoutAQuestionAndTakesTheIcon) {
    closeToTray();
    QSignalSpy ended(&window(), &MainWindow::closedForGood);
    requestMenu();
    choose(window().exitItem(), Qt::LeftButton);
    QCoreApplication::processEvents(); // the destruction is queued
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(window().isClosedForGood());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(tray().isShown());
}

// The panel that holds the tray crashes or is replaced: a window hidden in it must not stay out
// of reach, and the icon is kept for the next tray.
TEST_F(TrayProgram, ATrayThatGoesLeavesTheWindowOnTheTaskBar) {
    closeToTray();
    trayAvailable = false;
    tray().recheckAvailability();
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().isMinimized());
    EXPECT_TRUE(tray().isShown());

    // A tray that comes back changes nothing of ours: Qt docks the kept icon in it, and
    // hiding into it works as before.
    trayAvailable = true;
    tray().recheckAvailability();
    EXPECT_TRUE(window().isVisible());
    closeToTray();
    EXPECT_FALSE(window().isShownOnScreen());
    tray().systemTrayIcon()->activated(QSystemTrayIcon::DoubleClick);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().isShownOnScreen());
    EXPECT_FALSE(window().isMinimized());
}

} // namespace
} // namespace vintrale::qt
