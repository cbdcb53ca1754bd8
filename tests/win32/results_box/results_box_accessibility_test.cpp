// The results box as a screen reader meets it, under Wine: the object it hands out, and when it
// tells that its text has changed.

#include "tests/win32/window_support/accessible_reading.h"
#include "tests/win32/window_support/message_pump.h"
#include "win32/results_box/results_box_control.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace vintrale::win32 {
namespace {

using testing::pumpMessages;
using testing::pumpUntil;
using testing::readAsAReaderDoes;
using namespace std::chrono_literals;

// A function-local static, because the hook callback is a free function and cannot reach the
// fixture. SetUp clears it after the hook is set, so events from creating and naming the box are
// not counted.
std::vector<HWND>& valueChanges() {
    static std::vector<HWND> told;
    return told;
}

// Counts only events about the window's client object itself, not about its children, because that
// object is the one a reader reads.
void CALLBACK recordValueChange(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND window, LONG object,
                                LONG child, DWORD /*thread*/, DWORD /*time*/) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) {
        valueChanges().push_back(window);
    }
}

class ResultsBoxAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // AccessibleObjectFromWindow needs COM on this thread. CoUninitialize in TearDown balances
        // this call.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        HINSTANCE instance = GetModuleHandleW(nullptr);
        ASSERT_TRUE(ResultsBoxControl::registerClass(instance));
        parent = CreateWindowExW(0, L"STATIC", L"box test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 400, 400, nullptr, nullptr, instance, nullptr);
        ASSERT_NE(parent, nullptr);
        HWND made = CreateWindowExW(0, ResultsBoxControl::className, L"",
                                    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 2,
                                    10, 264, 254, parent, nullptr, instance, nullptr);
        box = ResultsBoxControl::from(made);
        ASSERT_NE(box, nullptr);
        box->setAccessibleName(L"选号结果");
        // Lets the messages from creating the box and setting its name run before the hook exists,
        // so they cannot add stray value changes.
        pumpMessages();
        // An out-of-context hook for this process only. Its callbacks arrive as this thread pumps
        // messages, so the recorded list grows only inside pumpMessages or pumpUntil.
        hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                               recordValueChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        ASSERT_NE(hook, nullptr);
        valueChanges().clear();
    }
    // Removes the hook first, then destroys the windows and pumps their messages, and only then
    // leaves COM.
    void TearDown() override {
        UnhookWinEvent(hook);
        DestroyWindow(parent);
        pumpMessages();
        CoUninitialize();
    }

    // Replaces the whole text between beginReplace and endReplace with `tickets` copies of one
    // ticket line, all in format 0.
    void refresh(int tickets) {
        box->beginReplace();
        for (int ticket = 0; ticket < tickets; ++ticket) {
            box->appendAsciiPiece("01 02 03 04 05 06 +07\n", 0);
        }
        box->endReplace();
    }
    // The hook reports every window in the process, the parent included, so only the box's own
    // handle is counted.
    int toldOfBox() const {
        int count = 0;
        for (HWND told : valueChanges()) {
            count += told == box->handle() ? 1 : 0;
        }
        return count;
    }

    HWND parent = nullptr;
    ResultsBoxControl* box = nullptr;
    HWINEVENTHOOK hook = nullptr;
};

TEST_F(ResultsBoxAccessibilityTest, ReadsAsANamedTextWhoseValueIsTheWholeTextAsCopied) {
    refresh(2);
    box->selectAll();
    ASSERT_TRUE(box->copySelection());
    IAccessible* object = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(box->handle(), static_cast<DWORD>(OBJID_CLIENT),
                                         IID_IAccessible, reinterpret_cast<void**>(&object)),
              S_OK);
    const testing::AccessibleReading read = readAsAReaderDoes(object);
    EXPECT_EQ(read.role, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(read.name, L"选号结果");
    // The pieces are written with "\n", yet the value reads "\r\n" for each break, the same text
    // the clipboard got from copySelection.
    EXPECT_EQ(read.value, L"01 02 03 04 05 06 +07\r\n01 02 03 04 05 06 +07\r\n");
    EXPECT_TRUE((read.state & STATE_SYSTEM_FOCUSABLE) != 0);
    EXPECT_TRUE((read.state & (STATE_SYSTEM_READONLY | STATE_SYSTEM_UNAVAILABLE)) == 0);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE block = GetClipboardData(CF_UNICODETEXT);
    const auto* copied = static_cast<const wchar_t*>(GlobalLock(block));
    EXPECT_EQ(read.value, std::wstring(copied != nullptr ? copied : L""));
    GlobalUnlock(block);
    CloseClipboard();

    // A reader may hold the object past the box: it then has no value to read, and no crash.
    DestroyWindow(box->handle());
    // The reader's object outlives the window here: asking for its own value (CHILDID_SELF) must
    // fail and leave the BSTR null. The Release below drops the reference that
    // AccessibleObjectFromWindow gave.
    BSTR value = nullptr;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    EXPECT_TRUE(FAILED(object->get_accValue(self, &value)));
    EXPECT_EQ(value, nullptr);
    object->Release();
}

TEST_F(ResultsBoxAccessibilityTest, ARunIsToldOnceItHasRestedAndTypingAtOnce) {
    // A run: refreshes a period apart, shorter than the rest, tell nothing while they go on.
    const auto start = std::chrono::steady_clock::now();
    // Five refreshes 100 ms apart. Each gap is shorter than the rest, so the box must stay silent
    // all through the run. A predicate that never holds makes pumpUntil just pump for the full
    // time.
    for (int tick = 0; tick < 5; ++tick) {
        refresh(5);
        pumpUntil([] { return false; }, 100ms);
        EXPECT_EQ(toldOfBox(), 0) << "refresh " << tick;
    }
    // Once the run has ended, the tickets are told once.
    ASSERT_TRUE(pumpUntil([&] { return toldOfBox() >= 1; }));
    // The event cannot come before the last refresh plus the rest. Half of the rest is allowed as
    // slack for timer precision.
    EXPECT_GE(std::chrono::steady_clock::now() - start,
              5 * 100ms + std::chrono::milliseconds(ResultsBoxControl::restBeforeAnnouncingMs / 2));
    // Pumps for two more rests to show that the run is told only once.
    pumpUntil([] { return false; },
              std::chrono::milliseconds(2 * ResultsBoxControl::restBeforeAnnouncingMs));
    EXPECT_EQ(toldOfBox(), 1);

    // What the player types is told at once, well before any rest.
    SendMessageW(box->handle(), WM_CHAR, L'x', 0);
    EXPECT_TRUE(
        pumpUntil([&] { return toldOfBox() == 2; },
                  std::chrono::milliseconds(ResultsBoxControl::restBeforeAnnouncingMs / 2)));
}

} // namespace
} // namespace vintrale::win32
