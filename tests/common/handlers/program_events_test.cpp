/*
 * Checks that bindHandlers wires every program event to its handler by raising each event on a
 * freshly built BoundProgram and then inspecting the fake window and system. BoundProgram runs the
 * created event in its constructor, then either shows the window or hides it with a tray tip set.
 * It also routes the window's timer expiries back through the bound timerExpired event. Each table
 * case has a raise step and an expect step, and the recorded boxes are cleared before raising, so
 * only the boxes the raised event shows are checked.
 */
#include "common/handlers/program_events.h"
#include "tests/support/fake_front_end.h"

#include <functional>
#include <string>
#include <vector>

namespace vintrale::testing {
namespace {

// The question the close query and the session-end query show before moving the window to the
// tray.
const Box minimiseQuestion{"是否最小化到系统托盘", "提示！", MessageStyle::askYesNo};

// The handlers over a fake front end, reached only through the events bindHandlers made, the
// timer's expiries included. Started and shown, or hidden in the tray with its icon.
struct BoundProgram {
    // The constructor body runs only after every member below is built, so the bound events
    // already exist when the created event is raised.
    explicit BoundProgram(bool inTray) {
        events.created();
        window.setShownOnScreen(!inTray);
        if (inTray) {
            // A set tray tip stands for the icon being present; the cases check
            // trayTip.has_value() to tell whether the icon is there.
            system.trayTip = "Vintrale";
        }
        // Expiries of the fake window's timer go through the bound event, so the timer is reached
        // the same way as every other event.
        window.onExpiry = [this] {
            events.timerExpired();
        };
    }

    // The members must stay in this order, because members are built in declaration order: the
    // handlers take the window and the system, and the events bind the already built handlers.
    FakeWindow window;
    FakeSystem system;
    Handlers handlers{window, system, ProgramLocation{"/opt/vintrale", "vintrale"}};
    ProgramEvents events = bindHandlers(handlers);
};

TEST(ProgramEvents, EachEventReachesItsHandler) {
    struct Case {
        const char* what;
        bool inTray;
        std::function<void(BoundProgram&)> raise;
        std::function<void(BoundProgram&)> expect;
    };
    const Case cases[] = {
        {"created: the start's state, the tray menu gone, the focus on 标签1", false,
         [](BoundProgram& p) {
             // This case first spoils what the start sets, so the second created event must
             // restore each of those values.
             p.window.trayMenuVisible = true;
             p.window.countLabelFocused = false;
             p.window.buttonCaptions.clear();
             p.events.created();
         },
         [](BoundProgram& p) {
             EXPECT_FALSE(p.window.trayMenuVisible);
             EXPECT_TRUE(p.window.countLabelFocused);
             EXPECT_EQ(p.window.buttonCaptions[Button::startStop], "开始算号");
             EXPECT_EQ(p.handlers.formats().redFormat->size, 16);
         }},
        {"close query answered Yes: to the tray, the close refused", false,
         [](BoundProgram& p) {
             // Answering Yes refuses the close, which closeQuery reports by returning false, and
             // hides the window in the tray with the program's name as tip.
             p.system.answer = MessageAnswer::yes;
             EXPECT_FALSE(p.events.closeQuery());
         },
         [](BoundProgram& p) {
             EXPECT_EQ(p.system.boxes, std::vector<Box>{minimiseQuestion});
             EXPECT_FALSE(p.window.shown);
             EXPECT_EQ(p.system.trayTip, "Vintrale");
         }},
        {"close query answered No: the close goes ahead", false,
         [](BoundProgram& p) {
             p.system.answer = MessageAnswer::no;
             EXPECT_TRUE(p.events.closeQuery());
         },
         [](BoundProgram& p) {
             EXPECT_EQ(p.system.boxes, std::vector<Box>{minimiseQuestion});
             EXPECT_TRUE(p.window.shown);
         }},
        {"session end query that may ask, answered Yes: objects, to the tray", false,
         [](BoundProgram& p) {
             p.system.answer = MessageAnswer::yes;
             // sessionEndQuery returns true when it objects, the reverse of closeQuery, whose true
             // lets the close go ahead.
             EXPECT_TRUE(p.events.sessionEndQuery(true));
         },
         [](BoundProgram& p) {
             EXPECT_EQ(p.system.boxes, std::vector<Box>{minimiseQuestion});
             EXPECT_FALSE(p.window.shown);
             EXPECT_EQ(p.system.trayTip, "Vintrale");
         }},
        {"session end query that may not ask: no box, no objection", false,
         [](BoundProgram& p) {
             p.system.answer = MessageAnswer::yes;
             // When the query may not ask, no box appears and the answer set above is never used.
             EXPECT_FALSE(p.events.sessionEndQuery(false));
         },
         [](BoundProgram& p) {
             EXPECT_TRUE(p.system.boxes.empty());
             EXPECT_TRUE(p.window.shown);
         }},
        {"session ended: the window goes, without a question", true,
         [](BoundProgram& p) { p.events.sessionEnded(); },
         [](BoundProgram& p) {
             EXPECT_TRUE(p.window.destroyRequested);
             EXPECT_TRUE(p.system.boxes.empty());
         }},
        {"destroying: the icon goes, the window stays hidden", true,
         [](BoundProgram& p) { p.events.destroying(); },
         [](BoundProgram& p) {
             EXPECT_FALSE(p.system.trayTip.has_value());
             EXPECT_FALSE(p.window.shown);
             EXPECT_FALSE(p.window.destroyRequested);
         }},
        {"tray double-click on the shown window: hidden, the caption as tip", false,
         [](BoundProgram& p) {
             // The caption set here is expected back as the tray tip, so hiding copies the window
             // caption into the tip.
             p.window.captionText = "Vintrale-[00：00：42]";
             p.events.trayEvent(TrayEvent::doubleClick);
         },
         [](BoundProgram& p) {
             EXPECT_FALSE(p.window.shown);
             EXPECT_EQ(p.system.trayTip, "Vintrale-[00：00：42]");
         }},
        {"tray double-click in the tray: shown, the icon gone", true,
         [](BoundProgram& p) { p.events.trayEvent(TrayEvent::doubleClick); },
         [](BoundProgram& p) {
             EXPECT_TRUE(p.window.shown);
             EXPECT_FALSE(p.system.trayTip.has_value());
         }},
        {"tray context request: the menu pops up", true,
         [](BoundProgram& p) { p.events.trayEvent(TrayEvent::context); },
         [](BoundProgram& p) {
             EXPECT_EQ(p.window.trayMenuPopUps, 1);
             EXPECT_FALSE(p.window.shown);
         }},
        {"tray gone while hidden in it: back minimised", true,
         [](BoundProgram& p) { p.events.trayAvailabilityChanged(false); },
         [](BoundProgram& p) {
             // When the tray goes away while the window is hidden in it, the window comes back
             // minimised.
             EXPECT_TRUE(p.window.minimised);
         }},
        {"显示窗口 chosen: shown, the icon gone", true,
         [](BoundProgram& p) { p.events.showWindowSelected(); },
         [](BoundProgram& p) {
             EXPECT_TRUE(p.window.shown);
             EXPECT_FALSE(p.system.trayTip.has_value());
             EXPECT_FALSE(p.window.destroyRequested);
         }},
        {"退出程序 chosen: the window goes, without a question", true,
         [](BoundProgram& p) { p.events.exitSelected(); },
         [](BoundProgram& p) {
             EXPECT_TRUE(p.window.destroyRequested);
             EXPECT_TRUE(p.system.boxes.empty());
         }},
        {"按钮1 clicked: a run starts", false,
         [](BoundProgram& p) { p.events.clicked(Button::startStop); },
         [](BoundProgram& p) {
             EXPECT_FALSE(p.handlers.runState().isIdle);
             // A started run sets the timer to RunControl::runPeriod and switches the caption to
             // the stop text.
             EXPECT_EQ(p.window.period, RunControl::runPeriod);
             EXPECT_EQ(p.window.buttonCaptions[Button::startStop], "停止算号");
         }},
        {"按钮2 clicked: the tickets copied", false,
         [](BoundProgram& p) {
             p.window.resultsContent = "05 06 11 13 20 31 +08\n";
             // The fresh program is idle, so the copy goes through; the shell check below shows
             // the copy button does not also open the chart.
             p.events.clicked(Button::copy);
         },
         [](BoundProgram& p) {
             EXPECT_EQ(p.system.clipboard, "05 06 11 13 20 31 +08\n");
             EXPECT_TRUE(p.system.shellOpens.empty());
         }},
        {"按钮3 clicked: the chart opened", false,
         [](BoundProgram& p) { p.events.clicked(Button::trend); },
         [](BoundProgram& p) {
             EXPECT_EQ(p.system.shellOpens.size(), 1u);
             // An optional clipboard with no value shows the trend press never touched the
             // clipboard.
             EXPECT_FALSE(p.system.clipboard.has_value());
         }},
        {"时钟1 expired during a run: the tickets drawn again", false,
         [](BoundProgram& p) {
             p.events.clicked(Button::startStop);
             // The edit count is reset after the start, so only the expiry's refresh is counted.
             p.window.resultsEdits = 0;
             p.events.timerExpired();
         },
         [](BoundProgram& p) {
             EXPECT_EQ(p.window.resultsEdits, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a freshly built program, so no case sees state that another case left
        // behind.
        BoundProgram program(c.inTray);
        // This clears any box the constructor's created event may have recorded.
        program.system.boxes.clear();
        c.raise(program);
        c.expect(program);
    }
}

} // namespace
} // namespace vintrale::testing
