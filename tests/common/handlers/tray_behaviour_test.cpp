/*
 * Tests TrayBehaviour, the handlers for closing to the notification area, tray icon events, the
 * tray menu, the tray coming and going, and the end of a session. The fixture derives from
 * FakeFrontEnd, whose fake window and system record visibility, minimising, the tray tip, message
 * boxes and menu pop-ups. The fake system answers every box with a preset answer. system.trayTip
 * holds a value only while an icon exists, so having a value stands for the icon being there.
 * Tests that need untouched state build their own window, system and TrayBehaviour.
 */
#include "tests/support/fake_front_end.h"

#include <string>
#include <vector>

namespace vintrale::testing {
namespace {

// The one question asked on close and on session end, in Yes/No style; tests compare whole box
// lists against it.
const Box minimiseQuestion{"是否最小化到系统托盘", "提示！", MessageStyle::askYesNo};

class TrayBehaviourTest : public FakeFrontEnd {
protected:
    // create() builds the handlers once per test, and tray() returns the same TrayBehaviour on
    // each call.
    TrayBehaviourTest() { create(); }
    TrayBehaviour& tray() { return handlers.trayBehaviour(); }

    // Closes the window with the answer Yes, so it goes to the tray.
    void closeToTray() {
        system.answer = MessageAnswer::yes;
        // false means the close was refused because the window went to the tray; the boxes are
        // cleared so later checks see only what follows.
        ASSERT_FALSE(tray().onCloseQuery());
        system.boxes.clear();
    }
};

using CloseQuestion = TrayBehaviourTest;

TEST_F(CloseQuestion, YesHidesToTheTrayWithTheProgramNameAsTip) {
    window.captionText = "Vintrale-[00：01：05]";
    system.answer = MessageAnswer::yes;
    EXPECT_FALSE(tray().onCloseQuery());
    // Refusing the close hides the window and makes an icon whose tip is the program name alone,
    // not the caption with its elapsed time.
    EXPECT_EQ(system.boxes, std::vector<Box>{minimiseQuestion});
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(system.trayTip, "Vintrale"); // whatever the caption read
}

TEST_F(CloseQuestion, AnythingButYesLetsTheCloseGoAhead) {
    // No, OK and Cancel each let the window close, leave it shown and make no icon.
    for (MessageAnswer answer : {MessageAnswer::no, MessageAnswer::ok, MessageAnswer::cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        system.answer = answer;
        EXPECT_TRUE(tray().onCloseQuery());
        EXPECT_TRUE(window.shown);
        EXPECT_FALSE(system.trayTip.has_value());
    }
}

TEST_F(CloseQuestion, YesWithoutANotificationAreaMinimisesInstead) {
    // Without a notification area, Yes still refuses the close but only minimises the window.
    system.trayAvailable = false;
    system.answer = MessageAnswer::yes;
    EXPECT_FALSE(tray().onCloseQuery());
    EXPECT_TRUE(window.minimised);
    EXPECT_TRUE(window.shown); // still on the task bar, so it can come back
    EXPECT_FALSE(system.trayTip.has_value());
}

TEST_F(CloseQuestion, ARunGoesOnInTheTray) {
    // A run is started and the window hidden; the run stays busy and the window period stays 100,
    // so going to the tray pauses nothing.
    handlers.runControl().onStartStopClicked();
    closeToTray();
    EXPECT_FALSE(window.shown);
    EXPECT_FALSE(runState().isIdle);
    EXPECT_EQ(window.period, 100);
}

TEST_F(CloseQuestion, AskedAgainInTheTrayMakesAFreshIconWithTheProgramName) {
    closeToTray();
    // A changed tip shows that asking again builds the icon anew with the program name.
    system.trayTip = "something else";
    system.answer = MessageAnswer::yes;
    EXPECT_FALSE(tray().onCloseQuery());
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(system.trayTip, "Vintrale");
}

TEST_F(TrayBehaviourTest, TrayEventsToggleOnDoubleClickOnly) {
    struct Case {
        const char* what;
        bool startInTray;
        TrayEvent event;
        bool expectShown;
        bool expectIcon;
        int expectMenus;
    };
    // Only a double-click changes visibility, hiding a shown window to the tray, or bringing a
    // hidden one back and dropping its icon. A left click does nothing. A context request pops the
    // tray menu once and changes nothing else.
    const Case cases[] = {
        {"double-click in the tray", true, TrayEvent::doubleClick, true, false, 0},
        {"double-click on the shown window", false, TrayEvent::doubleClick, false, true, 0},
        {"left click in the tray", true, TrayEvent::leftClick, false, true, 0},
        {"left click on the shown window", false, TrayEvent::leftClick, true, false, 0},
        {"context request in the tray", true, TrayEvent::context, false, true, 1},
        {"context request on the shown window", false, TrayEvent::context, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture carries over between cases, so each case sets its own start: either hidden
        // in the tray, or shown with no icon.
        if (c.startInTray) {
            closeToTray();
        } else {
            window.setShownOnScreen(true);
            system.removeTrayIcon();
        }
        window.trayMenuPopUps = 0;
        tray().onTrayEvent(c.event);
        EXPECT_EQ(window.shown, c.expectShown);
        EXPECT_EQ(system.trayTip.has_value(), c.expectIcon);
        EXPECT_EQ(window.trayMenuPopUps, c.expectMenus);
        EXPECT_TRUE(system.boxes.empty());
    }
}

TEST_F(TrayBehaviourTest, HidingByDoubleClickTakesTheCaptionAsTipOnce) {
    window.captionText = "Vintrale-[00：00：42]";
    tray().onTrayEvent(TrayEvent::doubleClick);
    ASSERT_FALSE(window.shown);
    EXPECT_EQ(system.trayTip, "Vintrale-[00：00：42]");
    // The tip is copied at the moment of hiding, so a later caption change does not reach it.
    window.captionText = "Vintrale-[00：00：43]";
    EXPECT_EQ(system.trayTip, "Vintrale-[00：00：42]");

    tray().onTrayEvent(TrayEvent::doubleClick);
    window.captionText.clear();
    // Hiding with an empty caption gives an empty tip rather than the program name used on close.
    tray().onTrayEvent(TrayEvent::doubleClick);
    EXPECT_EQ(system.trayTip, "");
}

TEST_F(TrayBehaviourTest, ShowWindowBringsItBackAndDropsAnyIcon) {
    // Showing works both from the tray and while the window is up with an icon present.
    for (bool inTray : {true, false}) {
        SCOPED_TRACE(inTray);
        if (inTray) {
            closeToTray();
        } else {
            system.setTrayIcon("Vintrale");
        }
        tray().onShowWindowSelected();
        EXPECT_TRUE(window.shown);
        EXPECT_FALSE(system.trayTip.has_value());
    }
}

TEST_F(TrayBehaviourTest, ExitQueuesTheDestructionWithoutAQuestionAndTheIconGoesFirst) {
    closeToTray();
    tray().onExitSelected();
    // Exit asks for the window's destruction without any question, and the icon stays until the
    // destruction notice arrives.
    EXPECT_TRUE(window.destroyRequested);
    EXPECT_TRUE(system.boxes.empty());
    // The window's destruction then raises this, before the window goes.
    tray().onWindowDestroying();
    EXPECT_FALSE(system.trayTip.has_value());
}

// The notification area goes (a panel that crashes or is replaced) or comes back. A window
// hidden in it would be out of reach: it comes back minimised, and the icon is kept for the next
// tray. Anything else is left as it is.
TEST_F(TrayBehaviourTest, ATrayThatGoesBringsAHiddenWindowBackMinimised) {
    struct Case {
        const char* what;
        bool inTray;
        bool windowGone;
        bool available;
        bool expectMinimised;
    };
    // Only a window hidden in a tray that disappears comes back, minimised. A shown window, a
    // destroyed one, or a tray that returns leave minimising alone. Any icon that was made stays.
    const Case cases[] = {
        {"gone while hidden in it", true, false, false, true},
        {"gone while the window is shown", false, false, false, false},
        {"gone after the window went for good", true, true, false, false},
        {"back while hidden in it", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeWindow freshWindow;
        FakeSystem freshSystem;
        TrayBehaviour fresh(freshWindow, freshSystem);
        freshWindow.setShownOnScreen(true);
        if (c.inTray) {
            freshSystem.answer = MessageAnswer::yes;
            ASSERT_FALSE(fresh.onCloseQuery());
        }
        if (c.windowGone) {
            fresh.onWindowDestroying();
            // The icon is set again after destruction, so the last check can see that the tray
            // change leaves it in place.
            freshSystem.setTrayIcon("Vintrale");
        }
        fresh.onTrayAvailabilityChanged(c.available);
        EXPECT_EQ(freshWindow.minimised, c.expectMinimised);
        EXPECT_EQ(freshSystem.trayTip.has_value(), c.inTray);
    }
}

using SessionEnd = TrayBehaviourTest;

TEST_F(SessionEnd, YesObjectsAndKeepsTheProgramInTheTray) {
    system.answer = MessageAnswer::yes;
    // true here means the program objects to the session end, having gone to the tray after Yes.
    EXPECT_TRUE(tray().onSessionEndQuery(true));
    EXPECT_EQ(system.boxes, std::vector<Box>{minimiseQuestion});
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(system.trayTip, "Vintrale");

    // A close afterwards asks again as usual.
    system.boxes.clear();
    EXPECT_FALSE(tray().onCloseQuery());
    EXPECT_EQ(system.boxes, std::vector<Box>{minimiseQuestion});
}

// An allowed end may still be cancelled (by another program, or by the player), and the program
// may never learn of it. Only the session's real end ends the program without a question.
TEST_F(SessionEnd, AnAllowedEndEndsTheProgramOnlyWhenTheSessionReallyEnds) {
    struct EndCase {
        const char* what;
        bool mayAsk;
        std::vector<Box> expectAsked;
    };
    // These cases let the end go ahead: either a No answer, or no leave to ask, which shows no box
    // at all.
    const EndCase allowed[] = {
        {"answered No", true, {minimiseQuestion}},
        {"no leave to ask", false, {}},
    };
    for (const EndCase& c : allowed) {
        for (const bool endsForReal : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (endsForReal ? ", then ends" : ", then cancelled"));
            FakeWindow freshWindow;
            FakeSystem freshSystem;
            TrayBehaviour fresh(freshWindow, freshSystem);
            freshWindow.setShownOnScreen(true);
            freshSystem.answer = MessageAnswer::no;
            // false lets the session end go ahead; the window stays shown and nothing is destroyed
            // yet.
            EXPECT_FALSE(fresh.onSessionEndQuery(c.mayAsk));
            EXPECT_EQ(freshSystem.boxes, c.expectAsked);
            EXPECT_TRUE(freshWindow.shown);
            EXPECT_FALSE(freshWindow.destroyRequested);

            freshSystem.boxes.clear();
            // Yes is now preset, so any question asked in the next step would be seen hiding the
            // window.
            freshSystem.answer = MessageAnswer::yes;
            if (endsForReal) {
                // No second question: the program goes with the session.
                fresh.onSessionEnded();
                EXPECT_TRUE(freshWindow.destroyRequested);
                EXPECT_TRUE(freshSystem.boxes.empty());
                continue;
            }
            // A cancelled end is nothing the handlers hear of: the next close asks as usual.
            EXPECT_FALSE(fresh.onCloseQuery());
            EXPECT_EQ(freshSystem.boxes, std::vector<Box>{minimiseQuestion});
            EXPECT_FALSE(freshWindow.shown);
            EXPECT_FALSE(freshWindow.destroyRequested);
        }
    }
}

} // namespace
} // namespace vintrale::testing
