// The Win32 main window's keys, presses, menus and closing roads, under Wine.

#include "tests/win32/window/main_window_fixture.h"
#include "win32/results_box/results_box_control.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace vintrale::win32 {
namespace {

using testing::HeldKeys;
using testing::MainWindowTest;
using testing::pumpMessages;
using testing::pumpUntil;
using testing::textOf;

TEST_F(MainWindowTest, KeysAreTheWindowsWhereverTheFocusIs) {
    recordClicks();
    int closeQueries = 0;
    window().events().closeQuery = [&] {
        ++closeQueries;
        return false;
    };
    struct Case {
        const char* what;
        const wchar_t* focus;
        WPARAM key;
        std::vector<int> held;
        std::vector<Button> clicks;
        const wchar_t* focusAfter; // null: unchanged
        int closeQueries;
    };
    const Case cases[] = {
        {"Enter in the count box opens the trend page",
         L"编辑框2",
         VK_RETURN,
         {},
         {Button::trend},
         nullptr,
         0},
        {"Enter on a button clicks it", L"按钮1", VK_RETURN, {}, {Button::startStop}, nullptr, 0},
        {"Enter on the copy button", L"按钮2", VK_RETURN, {}, {Button::copy}, nullptr, 0},
        {"Enter on the check box", L"选择框1", VK_RETURN, {}, {Button::trend}, nullptr, 0},
        {"Enter on the label", L"标签1", VK_RETURN, {}, {Button::trend}, nullptr, 0},
        {"Enter in the results box is its own", L"超级编辑框1", VK_RETURN, {}, {}, nullptr, 0},
        {"Ctrl+Enter is nobody's", L"编辑框2", VK_RETURN, {VK_CONTROL}, {}, nullptr, 0},
        {"Tab moves on", L"编辑框2", VK_TAB, {}, {}, L"按钮1", 0},
        {"Tab leaves the results box", L"超级编辑框1", VK_TAB, {}, {}, L"选择框1", 0},
        {"Shift+Tab moves back", L"编辑框2", VK_TAB, {VK_SHIFT}, {}, L"编辑框1", 0},
        {"Tab from the label enters the cycle", L"标签1", VK_TAB, {}, {}, L"编辑框2", 0},
        {"Shift+Tab from the label stays", L"标签1", VK_TAB, {VK_SHIFT}, {}, L"标签1", 0},
        {"Esc asks to close", L"编辑框1", VK_ESCAPE, {}, {}, nullptr, 1},
        {"Esc in the results box too", L"超级编辑框1", VK_ESCAPE, {}, {}, nullptr, 1},
        {"F1 does nothing", L"按钮3", VK_F1, {}, {}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        closeQueries = 0;
        HWND from = control(c.focus);
        window().focusControl(from);
        {
            HeldKeys keys(c.held);
            SendMessageW(GetFocus(), WM_KEYDOWN, c.key, 0);
        }
        pumpMessages();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(GetFocus(), c.focusAfter != nullptr ? control(c.focusAfter) : from);
        EXPECT_EQ(closeQueries, c.closeQueries);
        EXPECT_NE(window().handle(), nullptr);
    }
}

TEST_F(MainWindowTest, TheCountBoxIgnoresTypedCharactersOtherThanDigitsAndMinus) {
    HWND count = control(L"编辑框2");
    SendMessageW(count, EM_SETSEL, 1, 1);
    for (const wchar_t typed : std::wstring(L"a7.+-x")) {
        SendMessageW(count, WM_CHAR, typed, 0);
    }
    EXPECT_EQ(textOf(count), L"57-");
    // The seconds box takes anything.
    HWND seconds = control(L"编辑框1");
    for (const wchar_t typed : std::wstring(L"a7.")) {
        SendMessageW(seconds, WM_CHAR, typed, 0);
    }
    EXPECT_EQ(textOf(seconds), L"a7.");
}

// What the main window asks of the system while a test presses on it: the caption's move (noted,
// not made) and menus of its own, such as the system menu (each ended as soon as it is up).
struct PressWatch {
    int moves = 0;
    int menus = 0;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR /*id*/, DWORD_PTR data) {
        auto* watch = reinterpret_cast<PressWatch*>(data);
        switch (message) {
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_MOVE) {
                ++watch->moves;
                return 0;
            }
            break;
        case WM_ENTERMENULOOP:
            ++watch->menus;
            break;
        case WM_ENTERIDLE:
            if (wParam == MSGF_MENU) {
                EndMenu();
            }
            break;
        default:
            break;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }
};

// A press and release of a mouse button at a point of the screen, delivered as the system
// delivers it: to the window the point's hit lies in, as a client press there or as a press on
// the frame part that window names.
void pressAt(HWND target, POINT screen, bool left) {
    const LRESULT area = SendMessageW(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    POINT client = screen;
    ScreenToClient(target, &client);
    const LPARAM inClient = MAKELPARAM(client.x, client.y);
    if (area == HTCLIENT) {
        SendMessageW(target, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? MK_LBUTTON : MK_RBUTTON,
                     inClient);
        SendMessageW(target, left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, inClient);
        return;
    }
    // A press on the frame follows the button itself until its release comes, to the window
    // that holds the mouse.
    PostMessageW(target, left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, inClient);
    SendMessageW(target, left ? WM_NCLBUTTONDOWN : WM_NCRBUTTONDOWN, static_cast<WPARAM>(area),
                 MAKELPARAM(screen.x, screen.y));
}

TEST_F(MainWindowTest, PressesOnTheBackgroundGroupBoxesAndLabelMoveTheWindowAndOpenNoMenu) {
    recordClicks();
    HWND main = window().handle();
    PressWatch watch;
    SetWindowSubclass(main, PressWatch::procedure, 1, reinterpret_cast<DWORD_PTR>(&watch));
    struct Case {
        const char* what;
        POINT inClient;
        const wchar_t* control; // null: the window itself
        bool moves;
    };
    const Case cases[] = {
        {"the background", {272, 100}, nullptr, true},
        {"a group box", {284, 4}, nullptr, true},
        {"a group box, beside the label", {284, 190}, nullptr, true},
        {"the label 标签1", {310, 182}, nullptr, true},
        {"the transparent label", {345, 243}, L"透明标签1", false},
        {"a button", {330, 38}, L"按钮1", false},
        {"an edit box", {340, 183}, L"编辑框2", false},
        {"the check box", {320, 220}, L"选择框1", false},
        {"the results box", {100, 100}, L"超级编辑框1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        POINT screen = c.inClient;
        ClientToScreen(main, &screen);
        HWND hit = WindowFromPoint(screen);
        EXPECT_EQ(hit, c.control != nullptr ? control(c.control) : main);
        // Windows offers the system menu on a right press wherever a window answers a caption
        // hit, so no place inside the window answers one.
        const LRESULT area = SendMessageW(hit, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        EXPECT_NE(area, HTCAPTION);
        watch = {};
        pressAt(hit, screen, true);
        pumpMessages();
        EXPECT_EQ(watch.moves, c.moves ? 1 : 0);
        if (c.moves) {
            // The controls that take their presses have context menus of their own.
            pressAt(hit, screen, false);
            pumpMessages();
            EXPECT_EQ(watch.menus, 0);
        }
    }
    // The caption bar keeps its system menu.
    RECT outer;
    GetWindowRect(main, &outer);
    const POINT caption{(outer.left + outer.right) / 2, outer.top +
                                                            GetSystemMetrics(SM_CYFIXEDFRAME) +
                                                            GetSystemMetrics(SM_CYCAPTION) / 2};
    watch = {};
    EXPECT_EQ(SendMessageW(main, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
    SendMessageW(main, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(main),
                 MAKELPARAM(caption.x, caption.y));
    pumpMessages();
    EXPECT_EQ(watch.menus, 1);
    RemoveWindowSubclass(main, PressWatch::procedure, 1);
}

TEST_F(MainWindowTest, AQueuedDestructionComesAfterTheHandlerWithoutACloseQuery) {
    int closeQueries = 0;
    int destroying = 0;
    window().events().closeQuery = [&] {
        ++closeQueries;
        return false;
    };
    window().events().destroying = [&] {
        ++destroying;
    };
    layer().destroyQueued();
    EXPECT_NE(window().handle(), nullptr);
    EXPECT_EQ(pumpMessages(), 0); // the quit request, status 0
    EXPECT_EQ(window().handle(), nullptr);
    EXPECT_EQ(destroying, 1);
    EXPECT_EQ(closeQueries, 0);
    // Every property of a window that went reads empty and writes nothing.
    layer().setCaption("x");
    EXPECT_EQ(layer().caption(), "");
    EXPECT_EQ(layer().resultsText(), "");
    EXPECT_FALSE(layer().isShownOnScreen());
}

TEST_F(MainWindowTest, ACloseGoesAheadOnlyWhenTheQueryLetsIt) {
    bool answer = false;
    window().events().closeQuery = [&] {
        return answer;
    };
    SendMessageW(window().handle(), WM_CLOSE, 0, 0);
    EXPECT_NE(window().handle(), nullptr);
    answer = true;
    SendMessageW(window().handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(window().handle(), nullptr);
}

TEST_F(MainWindowTest, TheSessionsEndAsksTheQueryAndObjectsWhenItSaysSo) {
    bool objects = true;
    bool askedMayAsk = false;
    window().events().sessionEndQuery = [&](bool mayAsk) {
        askedMayAsk = mayAsk;
        return objects;
    };
    EXPECT_EQ(SendMessageW(window().handle(), WM_QUERYENDSESSION, 0, 0), FALSE);
    EXPECT_TRUE(askedMayAsk);
    objects = false;
    EXPECT_EQ(SendMessageW(window().handle(), WM_QUERYENDSESSION, 0, ENDSESSION_CRITICAL), TRUE);
    EXPECT_FALSE(askedMayAsk);
}

// Windows may end the process as soon as WM_ENDSESSION returns: what the handler queued must be
// done by then.
TEST_F(MainWindowTest, OnlyTheSessionsRealEndIsRaisedAndWhatItQueuesHappensAtOnce) {
    int ended = 0;
    int destroying = 0;
    window().events().sessionEnded = [&] {
        ++ended;
        layer().destroyQueued();
    };
    window().events().destroying = [&] {
        ++destroying;
    };
    SendMessageW(window().handle(), WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(ended, 0);
    ASSERT_NE(window().handle(), nullptr);
    SendMessageW(window().handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(window().handle(), nullptr);
    EXPECT_EQ(destroying, 1);
}

TEST_F(MainWindowTest, TheTrayMenuItemsRaiseTheirEvents) {
    int shown = 0;
    int exits = 0;
    window().events().showWindowSelected = [&] {
        ++shown;
    };
    window().events().exitSelected = [&] {
        ++exits;
    };
    SendMessageW(window().handle(), WM_COMMAND, MAKEWPARAM(MainWindow::showWindowItemId, 0), 0);
    EXPECT_EQ(shown, 1);
    SendMessageW(window().handle(), WM_COMMAND, MAKEWPARAM(MainWindow::exitItemId, 0), 0);
    EXPECT_EQ(exits, 1);
}

// The menu opens 3 pixels right of and below the cursor, and a chosen item raises its event.
TEST_F(MainWindowTest, TheTrayMenuPopsUpBesideTheCursor) {
    static RECT shownAt{};
    static bool seen = false;
    seen = false;
    int exits = 0;
    window().events().exitSelected = [&] {
        ++exits;
    };
    ASSERT_NE(SetCursorPos(200, 150), FALSE);
    // The menu runs a loop of its own; a timer inside it looks at the menu and picks its
    // second item.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND menu = FindWindowW(L"#32768", nullptr);
        if (menu == nullptr || seen || IsWindowVisible(menu) == FALSE) {
            return;
        }
        seen = true;
        GetWindowRect(menu, &shownAt);
        PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    });
    layer().popUpTrayMenu();
    KillTimer(nullptr, timer);
    pumpMessages();
    ASSERT_TRUE(seen);
    EXPECT_EQ(shownAt.left, 203);
    EXPECT_EQ(shownAt.top, 153);
    EXPECT_EQ(exits, 1);
}

// A right click on the tray icon pops the menu up with the tray's own hidden window in front,
// which the menu needs to close when the player clicks elsewhere: the main window stays hidden,
// or behind the window in front of it, until an item says otherwise.
TEST_F(MainWindowTest, TheTrayMenuLeavesTheMainWindowWhereItWas) {
    // The first window activated after the click, the main window's state while the menu is up,
    // and how far down the menu an item is picked. Under Wine the window manager may still hand
    // the focus on later for earlier requests; only the click's own activation is the program's.
    static HWND firstActivated = nullptr;
    static bool mainShownWhileUp = false;
    static bool seen = false;
    static HWND main = nullptr;
    static int itemsDown = 0;
    main = window().handle();
    HWND tray = program.system().trayIcon().window();
    ASSERT_NE(tray, nullptr);
    // A window of the test's own, in front of the main window.
    HWND front = CreateWindowExW(0, L"STATIC", L"in front", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0,
                                 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(front, nullptr);
    HHOOK activations = SetWindowsHookExW(
        WH_CBT,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (code == HCBT_ACTIVATE && firstActivated == nullptr) {
                firstActivated = reinterpret_cast<HWND>(wParam);
            }
            return CallNextHookEx(nullptr, code, wParam, lParam);
        },
        nullptr, GetCurrentThreadId());
    ASSERT_NE(activations, nullptr);
    struct Case {
        const char* what;
        bool hidden;
        int itemsDown; // 1: 显示窗口, 2: 退出程序
        bool shownAfter;
        bool goneAfter;
    };
    const Case cases[] = {
        {"hidden in the tray, then 显示窗口", true, 1, true, false},
        {"shown behind another window, then 退出程序", false, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer().setShownOnScreen(!c.hidden);
        SetForegroundWindow(front);
        ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == front; }));
        seen = false;
        firstActivated = nullptr;
        itemsDown = c.itemsDown;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
            HWND menu = FindWindowW(L"#32768", nullptr);
            if (menu == nullptr || seen || IsWindowVisible(menu) == FALSE) {
                return;
            }
            seen = true;
            mainShownWhileUp = IsWindowVisible(main) != FALSE;
            for (int i = 0; i < itemsDown; ++i) {
                PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
            }
            PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
        });
        SendMessageW(tray, trayCallbackMessage, trayIconId, WM_RBUTTONUP);
        KillTimer(nullptr, timer);
        pumpMessages();
        ASSERT_TRUE(seen);
        EXPECT_EQ(firstActivated, tray);
        EXPECT_EQ(mainShownWhileUp, !c.hidden);
        EXPECT_EQ(window().handle() == nullptr, c.goneAfter);
        if (!c.goneAfter) {
            EXPECT_EQ(IsWindowVisible(main) != FALSE, c.shownAfter);
        }
    }
    UnhookWindowsHookEx(activations);
    DestroyWindow(front);
}

TEST_F(MainWindowTest, TheButtonsClicksReachTheHandlers) {
    recordClicks();
    for (const wchar_t* name : {L"按钮1", L"按钮2", L"按钮3"}) {
        SendMessageW(control(name), BM_CLICK, 0, 0);
    }
    pumpMessages();
    EXPECT_EQ(clicks, (std::vector<Button>{Button::startStop, Button::copy, Button::trend}));
    // The check box is no button of the handlers'.
    clicks.clear();
    SendMessageW(control(L"选择框1"), BM_CLICK, 0, 0);
    pumpMessages();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(layer().isTimedModeChecked());
}

} // namespace
} // namespace vintrale::win32
