// The Win32 main window as the program makes it: its controls, the layer's properties, the
// timer and a run, under Wine.

#include "tests/win32/window/main_window_fixture.h"
#include "win32/results_box/results_box_control.h"
#include "win32/system/display_dpi.h"

#include <gtest/gtest.h>

namespace vintrale::win32 {
namespace {

using testing::classOf;
using testing::MainWindowTest;
using testing::pumpMessages;
using testing::pumpUntil;
using testing::textOf;

TEST_F(MainWindowTest, EveryDeclaredControlIsARealControlAtItsPlaceAndSize) {
    for (const ControlDeclaration& declared : mainWindowControls) {
        SCOPED_TRACE(::testing::PrintToString(std::string(declared.name)));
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
                                              : wideText(declared.text);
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

// The window and its controls speak in the font the system's own dialogs use; the results box
// keeps to its formats.
TEST_F(MainWindowTest, TheWindowAndItsControlsButTheResultsBoxUseTheSystemsGuiFont) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    ASSERT_NE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0), FALSE);
    const LOGFONTW& system = metrics.lfMessageFont;
    std::vector<std::pair<std::wstring, HWND>> users{{L"the window", window().handle()}};
    for (const ControlDeclaration& declared : mainWindowControls) {
        if (declared.kind != ControlKind::timer && declared.kind != ControlKind::richTextBox) {
            users.emplace_back(wideText(declared.name), control(declared.name));
        }
    }
    for (const auto& [name, user] : users) {
        SCOPED_TRACE(::testing::PrintToString(name));
        auto* const font = reinterpret_cast<HFONT>(SendMessageW(user, WM_GETFONT, 0, 0));
        LOGFONTW used{};
        if (GetObjectW(font, sizeof(used), &used) != static_cast<int>(sizeof(used))) {
            ADD_FAILURE() << "no font";
            continue;
        }
        EXPECT_STREQ(used.lfFaceName, system.lfFaceName);
        EXPECT_EQ(used.lfHeight, system.lfHeight);
        EXPECT_EQ(used.lfWeight, system.lfWeight);
    }
    HWND results = control(L"超级编辑框1");
    EXPECT_EQ(SendMessageW(results, WM_GETFONT, 0, 0), 0);
    const TextModel& model = window().resultsBox()->model();
    EXPECT_EQ(model.format(TextModel::defaultFormat), boxDefaultFormat());
}

// Moved to a screen of another scale, the window lays itself out again from the declaration at
// the new dpi, in the message font of that dpi, and takes the rectangle Windows suggests; back at
// 96 dpi everything is as declared again.
TEST_F(MainWindowTest, ANewDpiLaysEverythingOutAgainAtTheSuggestedRectangle) {
    HWND main = window().handle();
    const struct {
        int dpi;
        RECT suggested;
    } steps[] = {{144, {100, 50, 676, 505}}, {192, {10, 20, 778, 626}}, {96, {40, 30, 424, 333}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.dpi);
        SendMessageW(main, WM_DPICHANGED, MAKEWPARAM(step.dpi, step.dpi),
                     reinterpret_cast<LPARAM>(&step.suggested));
        EXPECT_EQ(window().dpi(), step.dpi);
        RECT outer;
        GetWindowRect(main, &outer);
        EXPECT_EQ(outer.left, step.suggested.left);
        EXPECT_EQ(outer.top, step.suggested.top);
        EXPECT_EQ(outer.right, step.suggested.right);
        EXPECT_EQ(outer.bottom, step.suggested.bottom);
        LOGFONTW expected{};
        ASSERT_TRUE(messageFontAtDpi(step.dpi, expected));
        for (const ControlDeclaration& declared : mainWindowControls) {
            if (declared.kind == ControlKind::timer) {
                continue;
            }
            SCOPED_TRACE(::testing::PrintToString(std::string(declared.name)));
            HWND made = control(declared.name);
            RECT rect;
            GetWindowRect(made, &rect);
            MapWindowPoints(nullptr, GetParent(made), reinterpret_cast<POINT*>(&rect), 2);
            const Place place = atDpi(declared.place, step.dpi);
            const Extent size = atDpi(declared.size, step.dpi);
            EXPECT_EQ(rect.left, place.x);
            EXPECT_EQ(rect.top, place.y);
            EXPECT_EQ(rect.right - rect.left, size.width);
            EXPECT_EQ(rect.bottom - rect.top, size.height);
            if (declared.kind == ControlKind::richTextBox) {
                EXPECT_EQ(window().resultsBox()->dpi(), step.dpi);
                continue;
            }
            LOGFONTW used{};
            ASSERT_EQ(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(made, WM_GETFONT, 0, 0)),
                                 sizeof(used), &used),
                      static_cast<int>(sizeof(used)));
            EXPECT_EQ(used.lfHeight, expected.lfHeight);
            EXPECT_STREQ(used.lfFaceName, expected.lfFaceName);
        }
    }
}

// Given a large font, an edit box grows to a line of it between the system's two edges, from its
// declared top down into its group box; in the message font it stands as declared again (as the
// tests above find it).
TEST_F(MainWindowTest, EditBoxesAreTallEnoughForTheirFont) {
    LOGFONTW large{};
    ASSERT_TRUE(messageFontAtDpi(window().dpi(), large));
    large.lfHeight = -30;
    HFONT font = CreateFontIndirectW(&large);
    ASSERT_NE(font, nullptr);
    const auto rectOf = [](HWND made) {
        RECT rect;
        GetWindowRect(made, &rect);
        MapWindowPoints(nullptr, GetParent(made), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    for (const HFONT given : {font, window().font()}) {
        for (const ControlDeclaration& declared : mainWindowControls) {
            if (declared.kind == ControlKind::lineEdit) {
                SendMessageW(control(declared.name), WM_SETFONT, reinterpret_cast<WPARAM>(given),
                             FALSE);
            }
        }
        window().placeControls();
        for (const ControlDeclaration& declared : mainWindowControls) {
            if (declared.kind != ControlKind::lineEdit) {
                continue;
            }
            SCOPED_TRACE(::testing::PrintToString(std::string(declared.name)));
            HWND edit = control(declared.name);
            const RECT rect = rectOf(edit);
            EXPECT_EQ(rect.left, declared.place.x);
            EXPECT_EQ(rect.right - rect.left, declared.size.width);
            if (given != font) {
                EXPECT_EQ(rect.top, declared.place.y);
                EXPECT_EQ(rect.bottom - rect.top, declared.size.height);
                continue;
            }
            HDC dc = GetDC(edit);
            const HGDIOBJ previous = SelectObject(dc, font);
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            SelectObject(dc, previous);
            ReleaseDC(edit, dc);
            EXPECT_GE(rect.bottom - rect.top, metrics.tmHeight + 2 * GetSystemMetrics(SM_CYEDGE));
            EXPECT_GT(rect.bottom - rect.top, declared.size.height);
            EXPECT_LE(rect.top, declared.place.y);
            RECT parent;
            GetClientRect(GetParent(edit), &parent);
            EXPECT_TRUE(rect.bottom <= parent.bottom || rect.top == 0);
        }
    }
    DeleteObject(font);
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
    EXPECT_EQ(layer().resultsText(), "01 02 03 04 05 06 +07\n中 ");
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
    program.handlers().churnTimer().setTick([&] {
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

TEST_F(MainWindowTest, ARunFillsTheBoxTickByTickAndStopsWithTheLastTickets) {
    SendMessageW(control(L"按钮1"), BM_CLICK, 0, 0);
    EXPECT_EQ(textOf(control(L"按钮1")), L"停止算号");
    ASSERT_TRUE(pumpUntil([&] { return !layer().resultsText().empty(); }));
    SendMessageW(control(L"按钮1"), BM_CLICK, 0, 0);
    EXPECT_EQ(layer().timerPeriod(), 0);
    const std::string kept = layer().resultsText();
    EXPECT_EQ(kept.size(), 5u * 22u); // five lines of 21 characters and a line break
    pumpMessages();
    EXPECT_EQ(layer().resultsText(), kept);
}

} // namespace
} // namespace vintrale::win32
