/*
 * Drives the copy and trend buttons of the handlers through a fake front end and checks what each
 * press leaves behind: the message box shown, the clipboard, the shell open requests and the
 * notes. The fixture only creates the handlers, and each case then sets the run state, the results
 * box text and whether the clipboard refuses before making one press. The copy table fixes an
 * order among the outcomes: a run in progress is reported before an empty box, and an empty box is
 * reported before a clipboard refusal.
 */
#include "common/handlers/copy_and_trend.h"
#include "tests/support/fake_front_end.h"

#include <vector>

namespace vintrale::testing {
namespace {

class CopyAndTrend : public FakeFrontEnd {
protected:
    CopyAndTrend() { create(); }
};

TEST_F(CopyAndTrend, CopyReportsEachOutcomeInItsOrder) {
    const Box stopFirst{"请先停止算号", "警告", MessageStyle::warning};
    const Box nothingToCopy{"号码区没有数据，无法复制", "提示", MessageStyle::information};
    const Box copied{"复制成功！", "恭喜！", MessageStyle::information};
    const Box notCopied{"复制没有成功！", "对不起！", MessageStyle::information};
    const std::string tickets = "05 06 11 13 20 31 +08\n09 13 15 16 18 31 +04\n";
    struct Case {
        const char* what;
        bool idle;
        std::string boxText;
        bool clipboardRefuses;
        Box expected;
        bool expectCopied;
    };
    // Text made only of blanks still counts as something to copy, so only a truly empty box gets
    // the nothing-to-copy box.
    const Case cases[] = {
        {"during a run, empty box", false, "", false, stopFirst, false},
        {"during a run, full box", false, tickets, false, stopFirst, false},
        {"idle, empty box", true, "", false, nothingToCopy, false},
        {"idle, empty box, clipboard refusing", true, "", true, nothingToCopy, false},
        {"idle, tickets", true, tickets, false, copied, true},
        {"idle, only blanks", true, "  ", false, copied, true},
        {"idle, clipboard refusing", true, tickets, true, notCopied, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clipboard starts with known text, so a refused or skipped copy can be told apart
        // from a successful one.
        system.clipboard = "earlier text";
        system.clipboardRefuses = c.clipboardRefuses;
        system.boxes.clear();
        // The run state is set directly rather than through the start button, so no timer runs
        // while copying.
        runState().isIdle = c.idle;
        window.resultsContent = c.boxText;

        handlers.onCopyClicked();

        EXPECT_EQ(system.boxes, std::vector<Box>{c.expected});
        // The clipboard changes only when the copy succeeds; every other outcome must leave the
        // earlier text in place.
        EXPECT_EQ(system.clipboard, c.expectCopied ? c.boxText : "earlier text");
        // Copying changes neither the run nor the box.
        EXPECT_EQ(runState().isIdle, c.idle);
        EXPECT_EQ(window.resultsContent, c.boxText);
    }
}

TEST_F(CopyAndTrend, TrendOpensTheAddressAtAnyTimeAndReportsNothing) {
    handlers.onTrendClicked();
    // A run is started between the two presses to show the trend button behaves the same while
    // running.
    handlers.runControl().onStartStopClicked();
    handlers.onTrendClicked();
    const FakeSystem::ShellOpen trend{"open", std::string(trendPageAddress), "explorer "};
    // Both presses must produce the same shell open request, one per press.
    EXPECT_EQ(system.shellOpens, (std::vector<FakeSystem::ShellOpen>{trend, trend}));
    EXPECT_TRUE(system.boxes.empty());
    // The run goes on.
    EXPECT_FALSE(runState().isIdle);
    // The period of 100 shows the trend press left the run's timer as it was.
    EXPECT_EQ(window.period, 100);
    // A successful open leaves no note behind.
    EXPECT_TRUE(system.noted.all.empty());
}

// The player is told nothing either way; a desktop that refused the address is noted, since
// nothing else would ever say why no browser came up.
TEST_F(CopyAndTrend, TrendRefusedByTheDesktopIsNotedNotShown) {
    system.shellRefuses = true;
    handlers.onTrendClicked();
    EXPECT_TRUE(system.boxes.empty());
    EXPECT_TRUE(system.noted.holds(ReasonTopic::shell, trendPageAddress));
}

} // namespace
} // namespace vintrale::testing
