// The Win32 main window as the program makes it: real controls under Wine.

#include "tests/win32/window_support/message_pump.h"
#include "win32/app/program.h"
#include "win32/results_box/results_box_control.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vintrale::win32 {
namespace {

using testing::HeldKeys;
using testing::pumpMessages;
using testing::pumpUntil;

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The program's window, loaded as at start-up (without the skin and the guard), with its
// clicks and close queries recorded instead of answered where a test says so.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : program(GetModuleHandleW(nullptr), ProgramLocation{}) {}

    void SetUp() override {
        ASSERT_TRUE(program.createMainWindow());
        window().load();
        pumpMessages();
    }
    void TearDown() override {
        if (window().handle() != nullptr) {
            window().events().closeQuery = nullptr;
            DestroyWindow(window().handle());
        }
        pumpMessages();
    }

    MainWindow& window() { return program.mainWindow(); }
    WindowLayer& layer() { return program.windowLayer(); }
    HWND control(std::wstring_view name) { return window().control(name); }
    void recordClicks() {
        window().events().clicked = [this](Button button) {
            clicks.push_back(button);
        };
    }

    Program program;
    std::vector<Button> clicks;
};

TEST_F(MainWindowTest, EveryDeclaredControlIsARealControlAtItsPlaceAndSize) {
    for (const ControlDeclaration& declared : mainWindowControls) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(declared.name)));
        HWND made = control(declared.name);
        if (declared.kind == ControlKind::timer) {
            EXPECT_EQ(made, nullptr); // no window at all, so never shown
            continue;
        }
        ASSERT_NE(made, nullptr);
        HWND parent = declared.parent.empty() ? window().handle() : control(declared.parent);
        EXPECT_EQ(GetParent(made), parent);
        RECT rect;
        GetWindowRect(made, &rect);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, declared.place.x);
        EXPECT_EQ(rect.top, declared.place.y);
        EXPECT_EQ(rect.right - rect.left, declared.size.width);
        EXPECT_EQ(rect.bottom - rect.top, declared.size.height);
        const wchar_t* expectedClass = L"";
        switch (declared.kind) {
        case ControlKind::transparentLabel:
        case ControlKind::label:
            expectedClass = L"Static";
            break;
        case ControlKind::lineEdit:
            expectedClass = L"Edit";
            break;
        case ControlKind::richTextBox:
            expectedClass = ResultsBoxControl::className;
            break;
        default:
            expectedClass = L"Button";
            break;
        }
        EXPECT_EQ(CompareStringOrdinal(classOf(made).c_str(), -1, expectedClass, -1, TRUE),
                  CSTR_EQUAL);
        EXPECT_NE(IsWindowVisible(made), FALSE);
        // 按钮1's declared text is replaced before the window is first shown.
        const std::wstring expectedText = declared.role == ControlRole::startStopButton
                                              ? std::wstring(L"开始算号")
                                              : std::wstring(declared.text);
        EXPECT_EQ(textOf(made), expectedText);
    }
}

TEST_F(MainWindowTest, ControlsHaveTheirDeclaredSettings) {
    struct Case {
        const wchar_t* name;
        LONG_PTR styleBits;
        LONG_PTR extendedBits;
    };
    const Case cases[] = {
        {L"按钮1", BS_DEFPUSHBUTTON | BS_MULTILINE | BS_CENTER | BS_VCENTER, 0},
        {L"按钮2", BS_DEFPUSHBUTTON | BS_MULTILINE, 0},
        {L"按钮3", BS_DEFPUSHBUTTON | BS_MULTILINE, 0},
        {L"选择框1", BS_AUTOCHECKBOX | BS_VCENTER, 0},
        {L"编辑框2", ES_CENTER, 0},
        {L"编辑框1", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
        {L"超级编辑框1", WS_BORDER, 0},
        {L"透明标签1", SS_NOTIFY | SS_CENTERIMAGE, 0},
        {L"标签1", SS_CENTERIMAGE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.name)));
        HWND made = control(c.name);
        EXPECT_EQ(GetWindowLongPtrW(made, GWL_STYLE) & c.styleBits, c.styleBits);
        EXPECT_EQ(GetWindowLongPtrW(made, GWL_EXSTYLE) & c.extendedBits, c.extendedBits);
    }
    EXPECT_EQ(SendMessageW(control(L"选择框1"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // The count box draws a thin border of its own, the seconds box a sunken one.
    EXPECT_EQ(GetWindowLongPtrW(control(L"编辑框2"), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    // The results box's scroll bar shows only when the lines do not fit.
    EXPECT_EQ(GetWindowLongPtrW(control(L"超级编辑框1"), GWL_STYLE) & WS_VSCROLL, 0);
    // Only 透明标签1 takes its presses; 标签1 lets them through to the background.
    EXPECT_EQ(GetWindowLongPtrW(control(L"标签1"), GWL_STYLE) & SS_NOTIFY, 0);
}

TEST_F(MainWindowTest, TheWindowIsCentredAtItsOuterSizeWithOnlyTheSystemMenuAndNoMenuBar) {
    HWND main = window().handle();
    RECT outer;
    GetWindowRect(main, &outer);
    EXPECT_EQ(outer.right - outer.left, 384);
    EXPECT_EQ(outer.bottom - outer.top, 303);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 384) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 303) / 2);
    const LONG_PTR style = GetWindowLongPtrW(main, GWL_STYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    EXPECT_EQ(textOf(main), L"Vintrale");
    EXPECT_NE(IsWindowVisible(main), FALSE);
    EXPECT_EQ(GetFocus(), control(L"标签1")); // where the created event put it
    // The created event took the tray menu off the bar; its items are still there to pop up.
    EXPECT_EQ(GetMenu(main), nullptr);
    HMENU tray = window().trayMenu();
    ASSERT_EQ(GetMenuItemCount(tray), 2);
    wchar_t item[32] = {};
    GetMenuStringW(tray, 0, item, 32, MF_BYPOSITION);
    EXPECT_STREQ(item, L"显示窗口");
    GetMenuStringW(tray, 1, item, 32, MF_BYPOSITION);
    EXPECT_STREQ(item, L"退出程序");
    layer().setTrayMenuVisible(true);
    EXPECT_EQ(GetMenu(main), window().menuBar());
    GetWindowRect(main, &outer);
    EXPECT_EQ(outer.bottom - outer.top, 303); // the bar takes from the client, not the frame
    layer().setTrayMenuVisible(false);
    EXPECT_EQ(GetMenu(main), nullptr);
}

TEST_F(MainWindowTest, TheLayerReadsAndWritesTheControlsProperties) {
    layer().setCaption("Vintrale-[00：00：05]");
    EXPECT_EQ(textOf(window().handle()), L"Vintrale-[00：00：05]");
    EXPECT_EQ(layer().caption(), "Vintrale-[00：00：05]");

    const std::pair<Button, const wchar_t*> buttons[] = {
        {Button::startStop, L"按钮1"}, {Button::copy, L"按钮2"}, {Button::trend, L"按钮3"}};
    for (const auto& [button, name] : buttons) {
        layer().setButtonCaption(button, "停止算号");
        EXPECT_EQ(textOf(control(name)), L"停止算号");
    }

    EXPECT_FALSE(layer().isTimedModeChecked());
    SendMessageW(control(L"选择框1"), BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(layer().isTimedModeChecked());

    EXPECT_EQ(layer().editText(EditBox::count), "5");
    SetWindowTextW(control(L"编辑框2"), L"１２");
    SetWindowTextW(control(L"编辑框1"), L"3秒");
    EXPECT_EQ(layer().editText(EditBox::count), "１２");
    EXPECT_EQ(layer().editText(EditBox::seconds), "3秒");
}

TEST_F(MainWindowTest, AReplacementOfTheResultsWritesEveryPieceInItsFormat) {
    CharFormat red{"宋体", 16, 0, 0, 255};
    CharFormat blue{"宋体", 16, 0, 1 | 32, 16711680};
    layer().replaceResults([&](ResultsEdit& edit) {
        const int r = edit.formatIndex(red);
        const int b = edit.formatIndex(blue);
        edit.append("01 02 03 04 05 06 ", r);
        edit.append("+07\r\n", b);
        edit.append("中 ", r);
    });
    EXPECT_EQ(layer().resultsText(), "01 02 03 04 05 06 +07\r\n中 ");
    const ResultsBoxControl* box = window().resultsBox();
    ASSERT_NE(box, nullptr);
    const TextModel& model = box->model();
    const BoxFormat& redFormat = model.format(model.formatIndexAt(0));
    EXPECT_EQ(redFormat, (BoxFormat{L"宋体", 320, 0, 0, 255}));
    // Effects beyond the five known bits are dropped; the colour is kept as laid out.
    EXPECT_EQ(model.format(model.formatIndexAt(18)), (BoxFormat{L"宋体", 320, 0, 1, 16711680}));
    EXPECT_EQ(model.formatIndexAt(21), model.formatIndexAt(18)); // the break is blue
    EXPECT_EQ(model.formatIndexAt(22), model.formatIndexAt(0));
    EXPECT_EQ(box->caret().position(), model.length());

    layer().replaceResults([](ResultsEdit&) {});
    EXPECT_EQ(layer().resultsText(), "");
}

TEST_F(MainWindowTest, TheTimerKeepsAtMostOneExpiryOnItsWayAndDropsAStaleOne) {
    int expiries = 0;
    window().events().timerExpired = [&] {
        ++expiries;
    };
    layer().setTimerPeriod(100000); // runs, but its own expiry is far off
    layer().postTimerExpiry();
    layer().postTimerExpiry();
    pumpMessages();
    EXPECT_EQ(expiries, 1);

    layer().postTimerExpiry();
    layer().setTimerPeriod(0); // the one on its way belonged to the old period
    pumpMessages();
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(layer().timerPeriod(), 0);

    layer().setTimerPeriod(-5);
    EXPECT_EQ(layer().timerPeriod(), 0);
    layer().setTimerPeriod(30);
    EXPECT_TRUE(pumpUntil([&] { return expiries >= 3; }));
    layer().setTimerPeriod(0);
}

// A message box opened inside a tick runs a loop of its own; the run must go on behind it.
TEST_F(MainWindowTest, TicksGoOnBehindAMessageBoxOpenedInATick) {
    int ticks = 0;
    int deepest = 0;
    int depth = 0;
    program.handlers().drawTimer().setTick([&] {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        if (ticks == 1) {
            program.system().showMessageBox("内", "提示", MessageStyle::information);
        } else if (ticks == 4) {
            // The box is this thread's dialog; OK closes it from inside its loop.
            EnumThreadWindows(
                GetCurrentThreadId(),
                [](HWND candidate, LPARAM) -> BOOL {
                    wchar_t name[16] = {};
                    GetClassNameW(candidate, name, 16);
                    if (std::wstring_view(name) == L"#32770") {
                        PostMessageW(candidate, WM_COMMAND, IDOK, 0);
                    }
                    return TRUE;
                },
                0);
        }
        --depth;
    });
    layer().setTimerPeriod(20);
    ASSERT_TRUE(pumpUntil([&] { return ticks >= 5 && depth == 0; }));
    layer().setTimerPeriod(0);
    EXPECT_EQ(deepest, 2); // each tick behind the box one level deeper, never more
}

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

TEST_F(MainWindowTest, PressesOnTheBackgroundGroupBoxesAndLabelMoveTheWindow) {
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
        ClientToScreen(window().handle(), &screen);
        HWND hit = WindowFromPoint(screen);
        EXPECT_EQ(hit, c.control != nullptr ? control(c.control) : window().handle());
        const LRESULT area = SendMessageW(hit, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        EXPECT_EQ(area == HTCAPTION, c.moves);
    }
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

TEST_F(MainWindowTest, ARunFillsTheBoxTickByTickAndStopsWithTheLastTickets) {
    SendMessageW(control(L"按钮1"), BM_CLICK, 0, 0);
    EXPECT_EQ(textOf(control(L"按钮1")), L"停止算号");
    ASSERT_TRUE(pumpUntil([&] { return !layer().resultsText().empty(); }));
    SendMessageW(control(L"按钮1"), BM_CLICK, 0, 0);
    EXPECT_EQ(layer().timerPeriod(), 0);
    const std::string kept = layer().resultsText();
    EXPECT_EQ(kept.size(), 5u * 23u); // five lines of 21 characters and "\r\n"
    pumpMessages();
    EXPECT_EQ(layer().resultsText(), kept);
}

} // namespace
} // namespace vintrale::win32
