// What the main window tells a screen reader while the focus rests on the start button: the
// button's new caption, and the tickets of a run that ended.

#include "tests/win32/window/main_window_fixture.h"
#include "tests/win32/window_support/win_event_recorder.h"

#include <gtest/gtest.h>

namespace vintrale::win32 {
namespace {

using testing::MainWindowTest;
using testing::WinEventRecorder;

class MainWindowScreenReaderTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(events.hooked());
        window().focusControl(control(L"按钮1"));
        ASSERT_EQ(GetFocus(), control(L"按钮1"));
        events.toldUntilNow();
    }

    std::vector<WinEventRecorder::Told> told(DWORD event) {
        std::vector<WinEventRecorder::Told> found;
        for (auto& one : events.toldUntilNow()) {
            if (one.event == event) {
                found.push_back(one);
            }
        }
        return found;
    }

    WinEventRecorder events;
};

TEST_F(MainWindowScreenReaderTest, EachNewCaptionOfTheStartButtonIsToldAsItsNewName) {
    for (const char* caption : {"停止算号", "开始算号"}) {
        SCOPED_TRACE(caption);
        layer().setButtonCaption(Button::startStop, caption);
        const auto changes = told(EVENT_OBJECT_NAMECHANGE);
        ASSERT_FALSE(changes.empty());
        for (const auto& change : changes) {
            EXPECT_EQ(change.window, control(L"按钮1"));
            EXPECT_EQ(utf8Text(change.name), caption);
        }
    }
}

// Wine has no UI Automation notification, so the window takes the live region.
TEST_F(MainWindowScreenReaderTest, TheTicketsAreToldOnceAndTheFocusStays) {
    const std::string tickets = "02 07 11 19 23 31 +09\n05 08 14 20 27 33 +16";
    window().announce(tickets);
    const auto live = told(EVENT_OBJECT_LIVEREGIONCHANGED);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(utf8Text(live[0].name), tickets);
    EXPECT_EQ(GetFocus(), control(L"按钮1"));
    EXPECT_EQ(GetActiveWindow(), window().handle());
}

} // namespace
} // namespace vintrale::win32
