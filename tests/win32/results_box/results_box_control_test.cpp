// The results box control itself, under Wine: what a refresh leaves, what is measured and
// drawn, and how it answers the keyboard, the mouse and the clipboard.

#include "tests/win32/window_support/message_pump.h"
#include "win32/results_box/results_box_control.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace vintrale::win32 {
namespace {

using testing::HeldKeys;
using testing::pumpMessages;

const BoxFormat redFormat{L"宋体", 320, 0, 0, 0x0000FF};
const BoxFormat blueFormat{L"宋体", 320, 0, 0, 0xFF0000};

// A box of the window's size in a plain top-level window of its own.
class ResultsBoxTest : public ::testing::Test {
public:
    void key(WPARAM code, const std::vector<int>& held = {}) {
        HeldKeys keys(held);
        SendMessageW(box->handle(), WM_KEYDOWN, code, 0);
    }
    void type(std::wstring_view text) {
        for (const wchar_t c : text) {
            SendMessageW(box->handle(), WM_CHAR, c, 0);
        }
    }

protected:
    void SetUp() override {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        ASSERT_TRUE(ResultsBoxControl::registerClass(instance));
        parent = CreateWindowExW(0, L"STATIC", L"box test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 400, 400, nullptr, nullptr, instance, nullptr);
        ASSERT_NE(parent, nullptr);
        HWND made = CreateWindowExW(0, ResultsBoxControl::className, L"",
                                    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER, 2, 10, 264, 254,
                                    parent, nullptr, instance, nullptr);
        box = ResultsBoxControl::from(made);
        ASSERT_NE(box, nullptr);
        SetFocus(made);
        pumpMessages();
    }
    void TearDown() override {
        DestroyWindow(parent);
        pumpMessages();
    }

    void refresh(int tickets) {
        box->beginReplace();
        const int red = box->formatIndex(redFormat);
        const int blue = box->formatIndex(blueFormat);
        for (int ticket = 0; ticket < tickets; ++ticket) {
            box->appendAsciiPiece("01 02 03 04 05 06 ", red);
            box->appendAsciiPiece("+07\r\n", blue);
        }
        box->endReplace();
    }
    std::wstring text() const { return std::wstring(box->text()); }

    HWND parent = nullptr;
    ResultsBoxControl* box = nullptr;
};

TEST_F(ResultsBoxTest, ARefreshLeavesItsLinesWithTheInsertionPointAfterThemAndTheViewAtTheTop) {
    refresh(3);
    EXPECT_EQ(box->model().lineCount(), 4);
    EXPECT_EQ(box->caret().position(), box->model().length());
    EXPECT_FALSE(box->caret().hasSelection());
    EXPECT_EQ(box->firstVisibleLine(), 0);
    EXPECT_FALSE(box->scrollBarShown());
    wchar_t read[128] = {};
    GetWindowTextW(box->handle(), read, 128);
    EXPECT_STREQ(read, L"01 02 03 04 05 06 +07\r\n01 02 03 04 05 06 +07\r\n"
                       L"01 02 03 04 05 06 +07\r\n");
}

// A refresh puts its lines on the screen before it returns, with nothing left for a WM_PAINT to
// do; a box that is not on the screen keeps them for the paint that comes when it shows.
TEST_F(ResultsBoxTest, ARefreshPaintsAtOnceOnlyWhenTheBoxIsOnTheScreen) {
    struct Case {
        const char* what;
        int show;
        bool paintedAtOnce;
    };
    for (const Case c : {Case{"shown", SW_SHOW, true}, Case{"hidden", SW_HIDE, false},
                         Case{"minimised", SW_MINIMIZE, false}}) {
        SCOPED_TRACE(c.what);
        ShowWindow(parent, c.show);
        pumpMessages();
        const int paintsBefore = box->paintsDone();
        refresh(5);
        EXPECT_EQ(box->paintsDone() - paintsBefore, c.paintedAtOnce ? 1 : 0);
        if (c.paintedAtOnce) {
            EXPECT_EQ(GetUpdateRect(box->handle(), nullptr, FALSE), FALSE);
        }
        ShowWindow(parent, SW_RESTORE);
        pumpMessages();
        EXPECT_GT(box->paintsDone(), paintsBefore); // shown again, the box shows its lines
        EXPECT_EQ(GetUpdateRect(box->handle(), nullptr, FALSE), FALSE);
    }
}

// Only what is in view is measured, however many tickets there are; the scroll bar shows when
// the lines do not fit, and its range stops where the last lines fill the view.
TEST_F(ResultsBoxTest, OnlyTheLinesInViewAndTheLastScreenfulAreMeasured) {
    struct Case {
        int tickets;
        bool scrollBar;
    };
    for (const Case c : {Case{5, false}, Case{12, true}, Case{10'000, true}}) {
        SCOPED_TRACE(c.tickets);
        refresh(c.tickets);
        UpdateWindow(box->handle());
        EXPECT_EQ(box->scrollBarShown(), c.scrollBar);
        EXPECT_LT(box->linesMeasured(), 40);
        box->scrollToLine(1'000'000);
        const int lastTop = box->firstVisibleLine();
        EXPECT_LE(lastTop, box->model().lineCount() - 1);
        if (c.scrollBar) {
            EXPECT_GT(lastTop, 0);
            // The last line is in view at the lowest first line.
            POINT point{};
            int height = 0;
            EXPECT_TRUE(box->caretPoint(box->model().length(), point, height));
        }
        box->scrollToLine(-5);
        EXPECT_EQ(box->firstVisibleLine(), 0);
    }
}

// The formats' points are drawn at the box's dpi: at 150 % and 200 % the rows grow with it, and
// back at 96 dpi they are as before.
TEST_F(ResultsBoxTest, RowsFollowTheDpi) {
    refresh(20);
    const auto rowHeight = [this] {
        POINT point{};
        int height = 0;
        EXPECT_TRUE(box->caretPoint(0, point, height));
        return height;
    };
    EXPECT_EQ(box->dpi(), 96);
    const int height96 = rowHeight();
    for (const int dpi : {144, 192, 96}) {
        SCOPED_TRACE(dpi);
        box->setDpi(dpi);
        UpdateWindow(box->handle());
        // A font's height rounds, so a pixel or two either way.
        EXPECT_NEAR(rowHeight(), MulDiv(height96, dpi, 96), 2);
    }
}

// A half of a pair with no partner is as wide as itself alone, whatever follows it: measured
// with the next character as if they were a pair, a lone high half took that character's width
// too, and every insertion point after it sat too far right.
TEST_F(ResultsBoxTest, ALoneHalfOfAPairIsMeasuredAlone) {
    const auto xAfter = [this](std::wstring_view text, int position) {
        box->setPlainText(text);
        UpdateWindow(box->handle());
        POINT point{};
        int height = 0;
        EXPECT_TRUE(box->caretPoint(position, point, height));
        return point.x;
    };
    const std::wstring loneHigh(1, L'\xD800');
    const std::wstring pair = L"\xD83D\xDE00";
    const LONG start = xAfter(L"A", 0);
    const LONG letter = xAfter(L"A", 1) - start;
    const LONG loneHalf = xAfter(loneHigh, 1) - start;
    for (const std::wstring& followed : {loneHigh + L"A", loneHigh + L"AA"}) {
        SCOPED_TRACE(followed.size());
        EXPECT_EQ(xAfter(followed, 1) - start, loneHalf);
        EXPECT_EQ(xAfter(followed, 2) - start, loneHalf + letter);
    }
    // A real pair still measures as one character, its width on the high half.
    const LONG pairWidth = xAfter(pair + L"A", 2) - start;
    EXPECT_EQ(xAfter(pair + L"A", 3) - start, pairWidth + letter);
}

// The scroll bar and the wheel move the first line in view, never past either end.
TEST_F(ResultsBoxTest, ScrollingMovesTheFirstLineWithinItsRange) {
    refresh(100);
    box->scrollToLine(1'000);
    const int lastTop = box->firstVisibleLine();
    ASSERT_GT(lastTop, 50);
    box->scrollToLine(0);
    HWND window = box->handle();
    struct Step {
        const char* what;
        UINT message;
        WPARAM wParam;
        int expectedTop; // -1: the last top line
    };
    const Step steps[] = {
        {"line down", WM_VSCROLL, SB_LINEDOWN, 1},
        {"wheel down a notch", WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 4},
        {"wheel up two notches", WM_MOUSEWHEEL, MAKEWPARAM(0, 2 * WHEEL_DELTA), 0},
        {"line up at the top", WM_VSCROLL, SB_LINEUP, 0},
        {"to the bottom", WM_VSCROLL, SB_BOTTOM, -1},
        {"line down at the bottom", WM_VSCROLL, SB_LINEDOWN, -1},
        {"to the top", WM_VSCROLL, SB_TOP, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        SendMessageW(window, step.message, step.wParam, 0);
        EXPECT_EQ(box->firstVisibleLine(), step.expectedTop < 0 ? lastTop : step.expectedTop);
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_POS;
        GetScrollInfo(window, SB_VERT, &info);
        EXPECT_EQ(info.nPos, box->firstVisibleLine());
    }
    SendMessageW(window, WM_VSCROLL, SB_PAGEDOWN, 0);
    const int page = box->firstVisibleLine();
    EXPECT_GT(page, 5);
    EXPECT_LT(page, 15);
    // A new refresh shows its first lines again.
    refresh(100);
    EXPECT_EQ(box->firstVisibleLine(), 0);
}

// What the paint puts on the screen: red numbers, blue ones, nothing in other colours.
TEST_F(ResultsBoxTest, ThePaintDrawsEachPieceInItsColour) {
    refresh(5);
    RECT client;
    GetClientRect(box->handle(), &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(box->handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    GdiFlush();
    int reddish = 0;
    int bluish = 0;
    int greenish = 0;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (long i = 0; i < client.right * client.bottom; ++i) {
        const int blue = static_cast<int>(pixels[i] & 0xFF);
        const int green = static_cast<int>((pixels[i] >> 8) & 0xFF);
        const int red = static_cast<int>((pixels[i] >> 16) & 0xFF);
        reddish += (red > 200 && green < 100 && blue < 100) ? 1 : 0;
        bluish += (blue > 200 && green < 100 && red < 100) ? 1 : 0;
        greenish += (green > 200 && red < 100 && blue < 100) ? 1 : 0;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EXPECT_GT(reddish, 100);
    EXPECT_GT(bluish, 20);
    EXPECT_EQ(greenish, 0);
}

TEST_F(ResultsBoxTest, KeysMoveSelectTypeAndDelete) {
    struct Step {
        const char* what;
        std::function<void(ResultsBoxTest&)> act;
        const wchar_t* text;
        int position;
        int anchor;
    };
    const Step steps[] = {
        {"typing", [](ResultsBoxTest& t) { t.type(L"ab"); }, L"ab", 2, 2},
        {"Enter starts a line", [](ResultsBoxTest& t) { t.type(L"\rc"); }, L"ab\nc", 4, 4},
        {"Home", [](ResultsBoxTest& t) { t.key(VK_HOME); }, L"ab\nc", 3, 3},
        {"Shift+Up selects", [](ResultsBoxTest& t) { t.key(VK_UP, {VK_SHIFT}); }, L"ab\nc", 0, 3},
        {"Left ends the selection at its start", [](ResultsBoxTest& t) { t.key(VK_LEFT); },
         L"ab\nc", 0, 0},
        {"Shift+End", [](ResultsBoxTest& t) { t.key(VK_END, {VK_SHIFT}); }, L"ab\nc", 2, 0},
        {"typing over the selection", [](ResultsBoxTest& t) { t.type(L"X"); }, L"X\nc", 1, 1},
        {"Backspace", [](ResultsBoxTest& t) { t.key(VK_BACK); }, L"\nc", 0, 0},
        {"Delete", [](ResultsBoxTest& t) { t.key(VK_DELETE); }, L"c", 0, 0},
        {"Ctrl+End", [](ResultsBoxTest& t) { t.key(VK_END, {VK_CONTROL}); }, L"c", 1, 1},
        {"Ctrl+A", [](ResultsBoxTest& t) { t.key('A', {VK_CONTROL}); }, L"c", 1, 0},
        {"control characters are no text", [](ResultsBoxTest& t) { t.type(L"\x01\x1b\t"); }, L"c",
         1, 0},
        {"typing a ticket",
         [](ResultsBoxTest& t) {
             t.key(VK_END);
             t.type(L" 02 +07");
         },
         L"c 02 +07", 8, 8},
        {"Ctrl+Left stops at the number", [](ResultsBoxTest& t) { t.key(VK_LEFT, {VK_CONTROL}); },
         L"c 02 +07", 6, 6},
        {"Ctrl+Shift+Left selects a word more",
         [](ResultsBoxTest& t) {
             t.key(VK_LEFT, {VK_CONTROL, VK_SHIFT});
         },
         L"c 02 +07", 2, 6},
        {"Ctrl+Right from the start",
         [](ResultsBoxTest& t) {
             t.key(VK_HOME);
             t.key(VK_RIGHT, {VK_CONTROL});
         },
         L"c 02 +07", 2, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*this);
        EXPECT_EQ(text(), step.text);
        EXPECT_EQ(box->caret().position(), step.position);
        EXPECT_EQ(box->caret().anchor(), step.anchor);
    }
}

TEST_F(ResultsBoxTest, TypedTextTakesTheFormatBeforeTheInsertionPoint) {
    refresh(1);
    box->setSelection(2, 2); // after "01", red
    type(L"9");
    const TextModel& model = box->model();
    EXPECT_EQ(model.format(model.formatIndexAt(2)), redFormat);
    box->setSelection(21, 21); // after "+07", blue
    type(L"8");
    EXPECT_EQ(model.format(model.formatIndexAt(21)), blueFormat);
    box->setSelection(0, 2);
    box->applyFormat(blueFormat);
    EXPECT_EQ(model.format(model.formatIndexAt(0)), blueFormat);
    EXPECT_EQ(model.format(model.formatIndexAt(2)), redFormat);
}

TEST_F(ResultsBoxTest, CopyAndPasteGoThroughTheClipboardWithWindowsLineEnds) {
    refresh(2);
    key('A', {VK_CONTROL});
    key('C', {VK_CONTROL});
    ASSERT_NE(OpenClipboard(nullptr), FALSE);
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    const std::wstring copied(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    CloseClipboard();
    EXPECT_EQ(copied, L"01 02 03 04 05 06 +07\r\n01 02 03 04 05 06 +07\r\n");

    key(VK_END, {VK_CONTROL});
    key('V', {VK_CONTROL});
    EXPECT_EQ(box->model().lineCount(), 5); // "\r\n" pasted back as one break each
    EXPECT_EQ(box->caret().position(), box->model().length());
    // Cut takes the selection away after copying it.
    box->setSelection(0, 3);
    key('X', {VK_CONTROL});
    EXPECT_EQ(text().substr(0, 3), L"02 ");
}

TEST_F(ResultsBoxTest, AClickPutsTheInsertionPointWhereItLandsAndADoubleClickTakesTheNumber) {
    refresh(3);
    POINT point{};
    int height = 0;
    ASSERT_TRUE(box->caretPoint(22 + 3, point, height)); // line 2, before "02"
    const LPARAM at = MAKELPARAM(point.x + 1, point.y + height / 2);
    SendMessageW(box->handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(box->handle(), WM_LBUTTONUP, 0, at);
    EXPECT_EQ(box->caret().position(), 25);
    EXPECT_EQ(GetFocus(), box->handle());
    SendMessageW(box->handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    EXPECT_EQ(box->caret().anchor(), 25);
    EXPECT_EQ(box->caret().position(), 27);
    // Below the last line the insertion point goes to the end.
    SendMessageW(box->handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 250));
    SendMessageW(box->handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 250));
    EXPECT_EQ(box->caret().position(), box->model().length());
}

} // namespace
} // namespace vintrale::win32
