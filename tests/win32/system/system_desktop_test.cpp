// The Win32 system layer's steps that need the desktop: the clipboard and the tray icon's own
// window.

#include "win32/system/clipboard.h"
#include "win32/system/message_box.h"
#include "win32/system/tray_icon.h"
#include "win32/system/wide_text.h"

#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <vector>
#include <windows.h>

namespace vintrale::win32 {
namespace {

// Plays the player at a box: waits until a box of that caption is there, reads its buttons'
// texts, then presses the given buttons in turn (a press the box ignores leaves it up).
class BoxPlayer {
public:
    BoxPlayer(std::wstring caption, std::vector<int> presses)
        : caption_(std::move(caption)), presses_(std::move(presses)), thread_([this] { play(); }) {}
    ~BoxPlayer() {
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    BoxPlayer(const BoxPlayer&) = delete;
    BoxPlayer& operator=(const BoxPlayer&) = delete;

    // The buttons' texts by their numbers, once the player is done.
    std::map<int, std::wstring> finish() {
        thread_.join();
        return texts_;
    }

private:
    void play() {
        HWND box = nullptr;
        // The box's window comes as soon as the test thread is in MessageBoxW; a box never
        // shown fails the test by its answer after a while, rather than hanging it.
        for (int look = 0; look < 1000 && box == nullptr; ++look) {
            box = FindWindowW(L"#32770", caption_.c_str());
            if (box == nullptr || IsWindowVisible(box) == FALSE) {
                box = nullptr;
                Sleep(10);
            }
        }
        if (box == nullptr) {
            return;
        }
        for (const int id : {IDOK, IDYES, IDNO}) {
            wchar_t text[32] = {};
            if (GetDlgItemTextW(box, id, text, 32) > 0) {
                texts_[id] = text;
            }
        }
        for (const int id : presses_) {
            SendMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        }
    }

    std::wstring caption_;
    std::vector<int> presses_;
    std::map<int, std::wstring> texts_;
    std::thread thread_;
};

TEST(MessageBoxShown, ChineseButtonsAndOnlyAButtonEndsTheQuestion) {
    struct Case {
        const char* what;
        MessageStyle style;
        std::vector<int> presses;
        MessageAnswer expected;
        std::map<int, std::wstring> texts;
    };
    const Case cases[] = {
        {"a notice", MessageStyle::information, {IDOK}, MessageAnswer::ok, {{IDOK, L"确定"}}},
        {"the question answered Yes",
         MessageStyle::askYesNo,
         {IDYES},
         MessageAnswer::yes,
         {{IDYES, L"是(&Y)"}, {IDNO, L"否(&N)"}}},
        {"Esc first, then Yes: Esc does not end the question",
         MessageStyle::askYesNo,
         {IDCANCEL, IDYES},
         MessageAnswer::yes,
         {{IDYES, L"是(&Y)"}, {IDNO, L"否(&N)"}}},
        {"the question answered No",
         MessageStyle::askYesNo,
         {IDNO},
         MessageAnswer::no,
         {{IDYES, L"是(&Y)"}, {IDNO, L"否(&N)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxPlayer player(L"提示！", c.presses);
        const MessageAnswer answer = showMessageBox("是否最小化到系统托盘", "提示！", c.style);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(player.finish(), c.texts);
    }
}

TEST(Clipboard, LineBreaksBecomeCarriageReturnLineFeedOnce) {
    struct Case {
        std::wstring text;
        std::wstring expected;
    };
    const Case cases[] = {
        {L"", L""},
        {L"a\nb\n", L"a\r\nb\r\n"},
        {L"03 07 12 19 25 31 +09\n", L"03 07 12 19 25 31 +09\r\n"},
        {L"a\r\nb\r\n", L"a\r\nb\r\n"},
        {L"\n\n", L"\r\n\r\n"},
        {L"a\rb", L"a\rb"},
        {L"a\r\n\nb", L"a\r\n\r\nb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowsLineBreaks(c.text), c.expected);
    }
}

TEST(Clipboard, TheTextComesBackAsPutThere) {
    const std::string lines = "03 07 12 19 25 31 +09\n01 02 03 04 05 06 +16\n";
    ASSERT_TRUE(putClipboardText(lines));
    EXPECT_EQ(clipboardText(), std::wstring(L"03 07 12 19 25 31 +09\r\n01 02 03 04 05 06 +16\r\n"));

    ASSERT_TRUE(putClipboardText("复制成功！"));
    EXPECT_EQ(clipboardText(), std::wstring(L"复制成功！"));
}

TEST(Clipboard, EveryFormatHeldBeforeIsGone) {
    const UINT private_format = RegisterClipboardFormatW(L"VintraleTestFormat");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_NE(SetClipboardData(private_format, block), nullptr);
    CloseClipboard();
    ASSERT_TRUE(IsClipboardFormatAvailable(private_format));

    ASSERT_TRUE(putClipboardText("01 02 03 04 05 06 +07\n"));
    EXPECT_FALSE(IsClipboardFormatAvailable(private_format));
}

TEST(Clipboard, HeldByAnotherOpenerTheCopyFailsAndChangesNothing) {
    ASSERT_TRUE(putClipboardText("before"));
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread holder([&] {
        const bool open = OpenClipboard(nullptr) != FALSE;
        SetEvent(opened);
        WaitForSingleObject(release, INFINITE);
        if (open) {
            CloseClipboard();
        }
    });
    WaitForSingleObject(opened, INFINITE);
    EXPECT_FALSE(putClipboardText("after"));
    SetEvent(release);
    holder.join();
    CloseHandle(opened);
    CloseHandle(release);
    EXPECT_EQ(clipboardText(), std::wstring(L"before"));
}

// A tray icon whose icons are copies of a stock one, and whose events are recorded.
class TrayIconTest : public testing::Test {
protected:
    TrayIconTest()
        : icon_([this] {
              ++iconsMade_;
              return CopyIcon(LoadIconW(nullptr, IDI_APPLICATION));
          }) {
        events_.trayEvent = [this](TrayEvent event) {
            delivered_.push_back(event);
        };
        icon_.raiseEventsThrough(&events_);
    }

    void notify(UINT notification) {
        SendMessageW(icon_.window(), trayCallbackMessage, trayIconId, notification);
    }

    int iconsMade_ = 0;
    ProgramEvents events_;
    std::vector<TrayEvent> delivered_;
    TrayIcon icon_;
};

TEST_F(TrayIconTest, ShownTwiceChangesTheOneEntryWithANewIconAndTip) {
    EXPECT_FALSE(icon_.isShown());
    icon_.show("Vintrale");
    ASSERT_TRUE(icon_.isShown());
    const HICON first = icon_.record().hIcon;
    icon_.show(std::string(80, 'v'));
    EXPECT_TRUE(icon_.isShown());
    EXPECT_EQ(iconsMade_, 2);
    EXPECT_NE(icon_.record().hIcon, first);
    EXPECT_EQ(std::wstring(icon_.record().szTip), std::wstring(62, L'v'));
    EXPECT_EQ(icon_.record().hWnd, icon_.window());

    icon_.remove();
    EXPECT_FALSE(icon_.isShown());
    icon_.remove(); // nothing shown: nothing to do
    EXPECT_FALSE(icon_.isShown());
}

TEST_F(TrayIconTest, NoIconToShowMeansNoEntry) {
    TrayIcon iconless([] { return HICON{}; });
    iconless.show("Vintrale");
    EXPECT_FALSE(iconless.isShown());
}

TEST_F(TrayIconTest, ClicksOnTheIconReachTheHandlerAsTrayEvents) {
    icon_.show("Vintrale");
    // A double-click as the notification area reports it, then a right click.
    for (const UINT notification : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                    WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEMOVE}) {
        notify(notification);
    }
    EXPECT_EQ(delivered_, (std::vector<TrayEvent>{TrayEvent::leftClick, TrayEvent::doubleClick,
                                                  TrayEvent::leftClick, TrayEvent::context}));

    // Another entry's number is not ours.
    delivered_.clear();
    SendMessageW(icon_.window(), trayCallbackMessage, trayIconId + 1, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(delivered_.empty());
}

TEST_F(TrayIconTest, ANewTaskbarGetsTheIconAgainAndIsReported) {
    std::vector<bool> reports;
    events_.trayAvailabilityChanged = [&](bool available) {
        reports.push_back(available);
    };
    icon_.show("Vintrale");
    const bool before = isTrayAvailable();
    SendMessageW(icon_.window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(icon_.isShown());
    // Reported only as a change: a tray that was there already is no news.
    EXPECT_EQ(reports, before ? std::vector<bool>{} : std::vector<bool>{true});
}

} // namespace
} // namespace vintrale::win32
