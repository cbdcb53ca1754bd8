// Messages anyone may send the Win32 window, with null and absurd parameters: those whose
// parameters the window, its controls, the results box or the tray's window read as pointers,
// handles, dpis or positions. Under Wine, from inside the process (Wine does not hand every one
// of them from one process to another).

#include "tests/win32/window/main_window_fixture.h"
#include "win32/results_box/results_box_control.h"
#include "win32/window/period_timer.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

namespace vintrale::win32 {
namespace {

using testing::MainWindowTest;
using testing::pumpMessages;

struct Sent {
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Far from every screen.
const RECT nowhere{-200000, -200000, -199000, -199000};
// Right of left and above top: no size at all.
const RECT turnedOver{500, 400, 100, 50};

LPARAM address(const RECT& rect) {
    return reinterpret_cast<LPARAM>(&rect);
}

constexpr WPARAM noHandle = 0x7FFF1234;

const Sent strangeMessages[] = {
    {"dpi change without a rectangle", WM_DPICHANGED, MAKEWPARAM(96, 96), 0},
    {"dpi 0", WM_DPICHANGED, 0, 0},
    {"dpi 1", WM_DPICHANGED, MAKEWPARAM(1, 1), 0},
    {"dpi 65535", WM_DPICHANGED, MAKEWPARAM(0xFFFF, 0xFFFF), 0},
    {"two different dpis", WM_DPICHANGED, MAKEWPARAM(144, 96), 0},
    {"dpi 0 at a place on no screen", WM_DPICHANGED, 0, address(nowhere)},
    {"dpi 96 at a place on no screen", WM_DPICHANGED, MAKEWPARAM(96, 96), address(nowhere)},
    {"a creation without its structure", WM_NCCREATE, 0, 0},
    {"a creation without its object", WM_CREATE, 0, 0},
    {"text into no buffer", WM_GETTEXT, 100, 0},
    {"text into a buffer of no length", WM_GETTEXT, 0, 0},
    {"text length", WM_GETTEXTLENGTH, noHandle, noHandle},
    {"label colours without a device context", WM_CTLCOLORSTATIC, 0, 0},
    {"edit colours without a device context", WM_CTLCOLOREDIT, 0, 0},
    {"button colours without a device context", WM_CTLCOLORBTN, 0, 0},
    {"dialog colours without a device context", WM_CTLCOLORDLG, 0, 0},
    {"label colours of no window", WM_CTLCOLORSTATIC, noHandle, static_cast<LPARAM>(noHandle)},
    {"button colours of no window", WM_CTLCOLORBTN, noHandle, static_cast<LPARAM>(noHandle)},
    {"printing into no device context", WM_PRINTCLIENT, 0, PRF_CLIENT},
    {"printing into a handle of nothing", WM_PRINTCLIENT, noHandle, PRF_CLIENT},
    {"erasing with no device context", WM_ERASEBKGND, 0, 0},
    {"erasing with a handle of nothing", WM_ERASEBKGND, noHandle, 0},
    {"the client's accessible object", WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)},
    {"an accessible object of no number", WM_GETOBJECT, ~WPARAM{0}, 0x7FFFFFFF},
    {"a notification without its header", WM_NOTIFY, 0, 0},
    {"a measurement without its item", WM_MEASUREITEM, 0, 0},
    {"a drawing without its item", WM_DRAWITEM, 0, 0},
    {"a deletion without its item", WM_DELETEITEM, 0, 0},
    {"a click from no window", WM_COMMAND, MAKEWPARAM(100, BN_CLICKED),
     static_cast<LPARAM>(noHandle)},
    {"help without its information", WM_HELP, 0, 0},
    {"a timer of no number", WM_TIMER, ~WPARAM{0}, 0},
    {"an expiry of no period", PeriodTimer::expiryMessage, ~WPARAM{0}, -1},
    {"the largest wheel turn", WM_MOUSEWHEEL, MAKEWPARAM(0, 0x8000), 0},
    {"a scroll to nowhere", WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0xFFFF),
     static_cast<LPARAM>(noHandle)},
    {"a scroll of no kind", WM_VSCROLL, 0xFFFF, 0},
    {"a cursor over no part", WM_SETCURSOR, noHandle, -1},
    {"a hit test far away", WM_NCHITTEST, 0, MAKELPARAM(0x8000, 0x8000)},
    {"the dpi after the parent's", WM_DPICHANGED_AFTERPARENT, noHandle, -1},
    {"activation by no window", WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(noHandle)},
    {"focus from no window", WM_SETFOCUS, noHandle, 0},
    {"the session's cancelled end", WM_ENDSESSION, FALSE, -1},
    {"a settings change without its name", WM_SETTINGCHANGE, 0, 0},
    {"a display change to nothing", WM_DISPLAYCHANGE, 0, 0},
    {"a selection without places to put it", EM_GETSEL, 0, 0},
    {"a rectangle into nowhere", EM_GETRECT, 0, 0},
    {"a line into no buffer", EM_GETLINE, 0, 0},
    {"the place of no character", EM_POSFROMCHAR, ~WPARAM{0}, 0},
    {"the character at a far point", EM_CHARFROMPOS, 0, -1},
    {"the line of no character", EM_LINEFROMCHAR, ~WPARAM{0}, 0},
};

class MainWindowMessagesTest : public MainWindowTest {
protected:
    // The main window, every control that is a window, and the tray's hidden window.
    std::vector<HWND> programWindows() {
        std::vector<HWND> windows{window().handle(), program.system().trayIcon().window()};
        for (const ControlDeclaration& declared : mainWindowControls) {
            if (HWND made = control(declared.name)) {
                windows.push_back(made);
            }
        }
        return windows;
    }

    // Every control at its declared place and size at the dpi, the window at its declared size.
    void expectDeclaredLayout(int dpi) {
        RECT outer{};
        GetWindowRect(window().handle(), &outer);
        const Extent wanted = atDpi(mainWindowOuterSize, dpi);
        EXPECT_EQ(outer.right - outer.left, wanted.width);
        EXPECT_EQ(outer.bottom - outer.top, wanted.height);
        for (const ControlDeclaration& declared : mainWindowControls) {
            HWND made = control(declared.name);
            if (made == nullptr) {
                continue;
            }
            SCOPED_TRACE(::testing::PrintToString(std::string(declared.name)));
            RECT rect{};
            GetWindowRect(made, &rect);
            MapWindowPoints(nullptr, GetParent(made), reinterpret_cast<POINT*>(&rect), 2);
            const Place place = atDpi(declared.place, dpi);
            const Extent size = atDpi(declared.size, dpi);
            EXPECT_EQ(rect.left, place.x);
            EXPECT_EQ(rect.top, place.y);
            EXPECT_EQ(rect.right - rect.left, size.width);
            EXPECT_EQ(rect.bottom - rect.top, size.height);
        }
    }
};

// Each message to each window: the program lives, every window is still there, nothing moved or
// changed its size, and the results box holds its tickets.
TEST_F(MainWindowMessagesTest, NullAndAbsurdParametersChangeNothing) {
    layer().replaceResults([](ResultsEdit& edit) {
        edit.append("03 07 12 19 25 31 +09\n", edit.formatIndex(CharFormat{}));
    });
    const std::wstring tickets(window().resultsBox()->text());
    RECT before{};
    GetWindowRect(window().handle(), &before);
    const int dpi = window().dpi();
    const std::vector<HWND> windows = programWindows();
    for (const Sent& sent : strangeMessages) {
        SCOPED_TRACE(sent.what);
        for (HWND target : windows) {
            SendMessageW(target, sent.message, sent.wParam, sent.lParam);
        }
        pumpMessages();
        for (HWND target : windows) {
            EXPECT_NE(IsWindow(target), FALSE);
        }
        EXPECT_EQ(window().dpi(), dpi);
        RECT now{};
        GetWindowRect(window().handle(), &now);
        EXPECT_EQ(now.left, before.left);
        EXPECT_EQ(now.top, before.top);
        expectDeclaredLayout(dpi);
        ASSERT_NE(window().resultsBox(), nullptr);
        EXPECT_EQ(window().resultsBox()->text(), tickets);
    }
}

// A rectangle the wrong way round still gives a place on the screen: the window goes there, at
// its declared size.
TEST_F(MainWindowMessagesTest, ASuggestedRectangleGivesOnlyThePlace) {
    SendMessageW(window().handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), address(turnedOver));
    RECT outer{};
    GetWindowRect(window().handle(), &outer);
    EXPECT_EQ(outer.left, turnedOver.left);
    EXPECT_EQ(outer.top, turnedOver.top);
    EXPECT_EQ(window().dpi(), 144);
    expectDeclaredLayout(144);
}

} // namespace
} // namespace vintrale::win32
