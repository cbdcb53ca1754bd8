// The announcement's road: UI Automation's notification where the system raises it, otherwise a
// polite live region whose name is the text; the focus stays where it was either way.

#include "tests/win32/window_support/win_event_recorder.h"
#include "win32/window/announcer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vintrale::win32 {
namespace {

using testing::WinEventRecorder;

constexpr std::wstring_view tickets = L"02 07 11 19 23 31 +09\n05 08 14 20 27 33 +16";

// A window with a text control that holds the focus, as the results box may.
class AnnouncerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window =
            CreateWindowExW(0, L"STATIC", L"announcer test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                            300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        box = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 200, 100,
                              window, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(box, nullptr);
        SetForegroundWindow(window);
        SetFocus(box);
        ASSERT_TRUE(events.hooked());
        events.toldUntilNow();
    }
    void TearDown() override { DestroyWindow(window); }

    // A notification that is raised or not, as the system would, and what it was given.
    Announcer::Notify notification(bool raised) {
        return [this, raised](HWND source, std::wstring_view text) {
            notified.emplace_back(source, std::wstring(text));
            return raised;
        };
    }

    std::vector<WinEventRecorder::Told> liveRegionEvents() {
        std::vector<WinEventRecorder::Told> live;
        for (auto& told : events.toldUntilNow()) {
            if (told.event == EVENT_OBJECT_LIVEREGIONCHANGED) {
                live.push_back(told);
            }
        }
        return live;
    }

    HWND window = nullptr;
    HWND box = nullptr;
    WinEventRecorder events;
    std::vector<std::pair<HWND, std::wstring>> notified;
};

TEST_F(AnnouncerTest, TakesOneRoadAndLeavesTheFocus) {
    struct Case {
        const char* what;
        bool notificationRaised;
        std::wstring_view text;
        std::size_t notifications;
        bool liveRegion;
    };
    const Case cases[] = {
        {"the system raises the notification", true, tickets, 1, false},
        {"the system has no notification", false, tickets, 1, true},
        {"no text, nothing to say", true, L"", 0, false},
        {"no text, no region either", false, L"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notified.clear();
        Announcer announcer(notification(c.notificationRaised));
        announcer.announce(window, box, c.text);

        ASSERT_EQ(notified.size(), c.notifications);
        if (c.notifications > 0) {
            EXPECT_EQ(notified[0].first, box);
            EXPECT_EQ(notified[0].second, c.text);
        }
        const auto live = liveRegionEvents();
        if (c.liveRegion) {
            ASSERT_EQ(live.size(), 1u);
            EXPECT_EQ(live[0].window, announcer.liveRegion());
            EXPECT_EQ(live[0].name, c.text);
        } else {
            EXPECT_TRUE(live.empty());
            EXPECT_EQ(announcer.liveRegion(), nullptr);
        }
        EXPECT_EQ(GetFocus(), box);
    }
}

TEST_F(AnnouncerTest, LiveRegionShowsNothingAndTakesNoFocus) {
    Announcer announcer(notification(false));
    announcer.announce(window, box, tickets);
    HWND region = announcer.liveRegion();
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(GetParent(region), window);
    // Visible to a reader, of no size on the screen, never a stop of Tab.
    EXPECT_NE(IsWindowVisible(region), FALSE);
    RECT area{};
    GetClientRect(region, &area);
    EXPECT_EQ(area.right - area.left, 0);
    EXPECT_EQ(area.bottom - area.top, 0);
    EXPECT_EQ(GetWindowLongPtrW(region, GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_NE(GetNextDlgTabItem(window, box, FALSE), region);
}

TEST_F(AnnouncerTest, EachRunIsToldInTheSameRegion) {
    Announcer announcer(notification(false));
    const std::wstring later = L"01 03 04 12 16 22 +05";
    announcer.announce(window, box, tickets);
    HWND first = announcer.liveRegion();
    announcer.announce(window, box, later);
    EXPECT_EQ(announcer.liveRegion(), first);

    const auto live = liveRegionEvents();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].window, first);
    EXPECT_EQ(live[1].window, first);
    // Read as the hook gets each: by then the region may already hold the later text.
    EXPECT_EQ(live[1].name, later);
}

TEST_F(AnnouncerTest, NewWindowGetsARegionOfItsOwn) {
    Announcer announcer(notification(false));
    announcer.announce(window, box, tickets);
    HWND other = CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    announcer.announce(other, nullptr, tickets);
    ASSERT_NE(announcer.liveRegion(), nullptr);
    EXPECT_EQ(GetParent(announcer.liveRegion()), other);
    DestroyWindow(other);
    EXPECT_EQ(announcer.liveRegion(), nullptr);
}

} // namespace
} // namespace vintrale::win32
