/*
 * Tests the close-to-tray behaviour through the TrayProgram fixture. Before each question the
 * tests set answer, then compare shown with the boxes they expect, and they switch trayAvailable
 * to model a notification area that comes and goes. The cases cover the close question, the raw
 * tray events, the Qt activation reports that must add up to one double-click, the pop-up menu
 * with its two items, the session-end query and a tray that disappears and returns. Several tests
 * loop over a table and reset the window and icon at the start of each row.
 */
#include "tray_test_support.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace vintrale {
namespace {

using CloseQuestion = TrayProgram;

// Yes keeps the program: requestClose returns false, and the window stays alive but hidden. The
// icon's tip is the program name, not the timed caption set just before.
TEST_F(CloseQuestion, YesHidesToTheTrayWithTheProgramNameAsTip) {
    window().setCaption(QStringLiteral("Vintrale-[00：01：05]"));
    answer = MessageAnswer::yes;
    EXPECT_FALSE(window().requestClose());
    EXPECT_EQ(shown, std::vector<Box>{minimiseQuestion});
    EXPECT_FALSE(window().isDestroyed());
    EXPECT_FALSE(window().isShownOnScreen());
    EXPECT_TRUE(tray().isShown());
    EXPECT_EQ(tray().tip(), "Vintrale"); // whatever the caption read
}

// No lets the close through: requestClose returns true, windowDestroyed fires exactly once and no
// icon is left behind.
TEST_F(CloseQuestion, NoClosesAndTheProgramEnds) {
    QSignalSpy ended(&window(), &MainWindow::windowDestroyed);
    answer = MessageAnswer::no;
    EXPECT_TRUE(window().requestClose());
    EXPECT_EQ(shown, std::vector<Box>{minimiseQuestion});
    EXPECT_TRUE(window().isDestroyed());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(tray().isShown());
}

// With no notification area, Yes cannot hide into the tray, so the window is minimised and no icon
// is made.
TEST_F(CloseQuestion, YesWithoutANotificationAreaMinimisesInstead) {
    trayAvailable = false;
    answer = MessageAnswer::yes;
    EXPECT_FALSE(window().requestClose());
    EXPECT_FALSE(window().isDestroyed());
    EXPECT_TRUE(window().isMinimized());
    EXPECT_TRUE(window().isVisible()); // still on the task bar, so it can come back
    EXPECT_FALSE(tray().isShown());
}

// Hiding into the tray must not stop a run: the busy flag and the draw timer's period both survive
// closeToTray unchanged.
TEST_F(CloseQuestion, ARunGoesOnInTheTray) {
    program.runState().isIdle = false;
    window().drawTimer().setPeriod(100);
    closeToTray();
    EXPECT_FALSE(window().isShownOnScreen());
    EXPECT_FALSE(program.runState().isIdle);
    EXPECT_EQ(window().drawTimer().period(), 100);
    window().drawTimer().setPeriod(0);
}

// A tip set by other code is not kept: a second Yes while already in the tray puts the program
// name back as the tip.
TEST_F(CloseQuestion, AskedAgainInTheTrayMakesAFreshIconWithTheProgramName) {
    closeToTray();
    tray().setTrayIcon(trayIconData(), QStringLiteral("something else"));
    answer = MessageAnswer::yes;
    EXPECT_FALSE(window().requestClose());
    EXPECT_FALSE(window().isShownOnScreen());
    EXPECT_EQ(tray().tip(), "Vintrale");
}

// One table row: the start state, the event type emitted, and where the window and the icon should
// end up.
struct TrayEventCase {
    const char* what;
    bool startInTray;
    int type;
    bool expectShown;
    bool expectIcon;
};

// The table expects type 2 to toggle in either direction. Every other type, 1 included, leaves
// both window and icon as they were, and no row ever asks a question.
TEST_F(TrayProgram, TrayEventsToggleOnDoubleClickOnly) {
    const TrayEventCase cases[] = {
        {"double-click in the tray", true, 2, true, false},
        {"double-click on the shown window", false, 2, false, true},
        {"left click in the tray", true, 1, false, true},
        {"left click on the shown window", false, 1, true, false},
        {"unknown type 0", true, 0, false, true},
        {"unknown type 4", true, 4, false, true},
        {"unknown type -1", false, -1, true, false},
    };
    for (const TrayEventCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row sets its own start, because the row before may have left the window hidden or
        // shown.
        if (c.startInTray) {
            closeToTray();
        } else {
            window().setShownOnScreen(true);
            tray().removeTrayIcon();
        }
        emit tray().trayEvent(c.type);
        EXPECT_EQ(window().isShownOnScreen(), c.expectShown);
        EXPECT_EQ(tray().isShown(), c.expectIcon);
        EXPECT_TRUE(shown.empty());
    }
}

// The tip is copied from the caption once, when a double-click hides the window. Hidden under
// "…42", a later caption "…43" leaves the tip at "…42". Showing, emptying the caption and hiding
// again gives an empty tip with the icon still there.
TEST_F(TrayProgram, HidingByDoubleClickTakesTheCaptionAsTipOnce) {
    window().setCaption(QStringLiteral("Vintrale-[00：00：42]"));
    emit tray().trayEvent(2);
    ASSERT_FALSE(window().isShownOnScreen());
    EXPECT_EQ(tray().tip(), "Vintrale-[00：00：42]");
    window().setCaption(QStringLiteral("Vintrale-[00：00：43]"));
    EXPECT_EQ(tray().tip(), "Vintrale-[00：00：42]");

    emit tray().trayEvent(2);
    window().setCaption(QString());
    emit tray().trayEvent(2);
    EXPECT_TRUE(tray().isShown());
    EXPECT_EQ(tray().tip(), "");
}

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
    // quick lies well inside the system double-click interval (a quarter of it). slow lies outside
    // it (three times it), so two triggers that far apart count as two single clicks.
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
    // A hand-driven millisecond clock makes the gaps between reports exact, whatever the speed of
    // the test run.
    std::int64_t now = 0;
    tray().setClockForTests([&now] { return now; });
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        window().setShownOnScreen(true);
        tray().setTrayIcon(trayIconData(), QStringLiteral("Vintrale"));
        // Each case starts 100 seconds after the last, far beyond any double-click interval, so
        // the final report of one case cannot pair with the first of the next.
        now += 100'000;
        for (const Report& report : c.reports) {
            now += report.afterMs;
            ASSERT_TRUE(tray().isShown());
            emit tray().systemTrayIcon()->activated(report.reason);
            // Runs whatever an activation queued before the next report arrives.
            QCoreApplication::processEvents();
        }
        // The menu is hidden after each case, so one left open by a report does not carry into the
        // next.
        window().trayMenu()->hide();
        EXPECT_EQ(window().isShownOnScreen(), !c.expectToggled);
    }
}

// From the tray, two triggers a quarter interval apart count as a double-click: the window comes
// back and the icon goes.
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

// Puts the cursor at the centre of the primary screen so the menu's position can be checked
// against it. TearDown hides any menu a case left open.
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
    // ASSERT_TRUE here only leaves choose. The click lands in the middle of the item, and
    // processing events lets the item's action run before the caller checks.
    void choose(QAction* item, Qt::MouseButton button) {
        ASSERT_TRUE(menu()->isVisible());
        QTest::mouseClick(menu(), button, {}, menu()->actionGeometry(item).center());
        QCoreApplication::processEvents();
    }
    QPoint cursorAt;
};

// Type 3 opens the menu 3 pixels right of and below the cursor. On a 1920x1080 screen the centre
// is (959,539), so the menu sits at (962,542).
TEST_F(TrayMenu, PopsUpBesideTheCursorWithBothItems) {
    closeToTray();
    emit tray().trayEvent(3);
    ASSERT_TRUE(menu()->isVisible());
    EXPECT_EQ(menu()->pos(), cursorAt + QPoint(3, 3));
    ASSERT_EQ(menu()->actions().size(), 2);
    EXPECT_EQ(menu()->actions().at(0), window().showWindowItem());
    EXPECT_EQ(menu()->actions().at(1), window().exitItem());
    EXPECT_FALSE(window().isShownOnScreen()); // the window stays where it was
}

// Escape closes the menu without an action: the window stays hidden, the icon is kept and the
// program stays alive.
TEST_F(TrayMenu, DismissedWithoutAChoiceChangesNothing) {
    closeToTray();
    emit tray().trayEvent(3);
    ASSERT_TRUE(menu()->isVisible());
    QTest::keyClick(menu(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_FALSE(window().isShownOnScreen());
    EXPECT_TRUE(tray().isShown());
    EXPECT_FALSE(window().isDestroyed());
}

// Each pass hides into the tray again, since the pass before brought the window back.
TEST_F(TrayMenu, ShowWindowBringsItBackWithEitherButton) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        closeToTray();
        emit tray().trayEvent(3);
        choose(window().showWindowItem(), button);
        EXPECT_TRUE(window().isShownOnScreen());
        EXPECT_FALSE(tray().isShown());
    }
}

// Show window on a window already shown still removes an icon that was there.
TEST_F(TrayMenu, ShowWindowOnAShownWindowDropsAnyIcon) {
    tray().setTrayIcon(trayIconData(), QStringLiteral("Vintrale"));
    emit tray().trayEvent(3);
    choose(window().showWindowItem(), Qt::LeftButton);
    EXPECT_TRUE(window().isShownOnScreen());
    EXPECT_FALSE(tray().isShown());
}

// Exit asks no question. The window's destruction is queued, so events are processed once more
// before the checks.
TEST_F(TrayMenu, ExitEndsWithoutAQuestionAndTakesTheIcon) {
    closeToTray();
    QSignalSpy ended(&window(), &MainWindow::windowDestroyed);
    emit tray().trayEvent(3);
    choose(window().exitItem(), Qt::LeftButton);
    QCoreApplication::processEvents(); // the destruction is queued
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(window().isDestroyed());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(tray().isShown());
}

using SessionEnd = TrayProgram;

// A true result from onSessionEndQuery goes with the program staying, hidden in the tray. The end
// does not leave the close question answered for later.
TEST_F(SessionEnd, YesObjectsAndKeepsTheProgramInTheTray) {
    answer = MessageAnswer::yes;
    EXPECT_TRUE(program.closeToTray().onSessionEndQuery(true));
    EXPECT_EQ(shown, std::vector<Box>{minimiseQuestion});
    EXPECT_FALSE(window().isShownOnScreen());
    EXPECT_TRUE(tray().isShown());
    EXPECT_EQ(tray().tip(), "Vintrale");

    // A close afterwards asks again as usual.
    shown.clear();
    answer = MessageAnswer::yes;
    EXPECT_FALSE(window().requestClose());
    EXPECT_EQ(shown, std::vector<Box>{minimiseQuestion});
}

// Both ways of letting the session end, answering No or having no leave to ask, return false and
// keep the window shown. The close that follows then goes through without a box, even with Yes as
// the answer.
TEST_F(SessionEnd, AnAllowedEndClosesTheWindowWithoutAskingTwice) {
    struct EndCase {
        const char* what;
        bool mayAsk;
        std::vector<Box> expectAsked;
    };
    const EndCase cases[] = {
        {"answered No", true, {minimiseQuestion}},
        {"no leave to ask", false, {}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A Program of its own for each row, because the first row destroys its window.
        Program fresh{ProgramLocation{"/opt/vintrale", "vintrale"}};
        fresh.loadMainWindow();
        shown.clear();
        answer = MessageAnswer::no;
        EXPECT_FALSE(fresh.closeToTray().onSessionEndQuery(c.mayAsk));
        EXPECT_EQ(shown, c.expectAsked);
        EXPECT_TRUE(fresh.mainWindow().isShownOnScreen());

        // The session's end then closes the window: no second question.
        shown.clear();
        answer = MessageAnswer::yes;
        EXPECT_TRUE(fresh.mainWindow().requestClose());
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(fresh.mainWindow().isDestroyed());
    }
}

// The panel that holds the tray crashes or is replaced: a window hidden in it must not stay out
// of reach, and the icon is kept for the next tray.
TEST_F(TrayProgram, ATrayThatGoesLeavesTheWindowOnTheTaskBar) {
    // While the window is hidden, the tray goes away: the window comes back minimised on the task
    // bar and the icon object is kept.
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
    // After the tray returns, a double-click restores the window and also clears the minimised
    // state left by the loss.
    tray().systemTrayIcon()->activated(QSystemTrayIcon::DoubleClick);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().isShownOnScreen());
    EXPECT_FALSE(window().isMinimized());
}

// With the window shown, losing the tray neither minimises it nor makes an icon.
TEST_F(TrayProgram, ATrayThatGoesWhileTheWindowIsShownChangesNothing) {
    trayAvailable = false;
    tray().recheckAvailability();
    EXPECT_TRUE(window().isShownOnScreen());
    EXPECT_FALSE(window().isMinimized());
    EXPECT_FALSE(tray().isShown());
}

} // namespace
} // namespace vintrale
