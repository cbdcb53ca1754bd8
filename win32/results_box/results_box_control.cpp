/*
 * Runs the results box as its own window class. It registers the class, ties one ResultsBoxControl
 * to each window through the window's extra bytes, and routes messages to the layout, painting and
 * input members. Content changes go through the model and the editor, then contentChanged. A
 * replacement from outside starts a timer, so screen readers are told only once the content has
 * rested, while typed text is told at once. Text queries answer as an edit box would, with "\r\n"
 * line ends.
 */
#include "win32/results_box/results_box_control.h"

#include "win32/system/clipboard.h"
#include "win32/system/described_accessible.h"
#include "win32/system/display_dpi.h"
#include "win32/system/wide_text.h"

#include <algorithm>
#include <cstring>
#include <oleacc.h>
#include <optional>

namespace vintrale::win32 {

namespace {

// This is the byte offset of the control pointer in the window's extra bytes; registerClass
// reserves exactly one LONG_PTR there.
constexpr int controlSlot = 0;
constexpr UINT_PTR announcementTimer = 1;

} // namespace

bool ResultsBoxControl::registerClass(HINSTANCE instance) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    // A class that is already registered counts as success, so later calls return true without
    // registering again.
    if (GetClassInfoExW(instance, className, &existing) != FALSE) {
        return true;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // Without CS_DBLCLKS, WM_LBUTTONDBLCLK never reaches handle, and double-click word selection
    // would not happen.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    // The control's address lives in the window's own extra bytes, which no one else writes.
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
    windowClass.lpszClassName = className;
    return RegisterClassExW(&windowClass) != 0;
}

// By the window's class, not its procedure: a subclassed box has another procedure in front.
ResultsBoxControl* ResultsBoxControl::from(HWND window) {
    if (window == nullptr) {
        return nullptr;
    }
    // A class name longer than the buffer comes back truncated and then fails the comparison.
    wchar_t name[64] = {};
    if (GetClassNameW(window, name, 64) == 0 || std::wstring_view(name) != className) {
        return nullptr;
    }
    return reinterpret_cast<ResultsBoxControl*>(GetWindowLongPtrW(window, controlSlot));
}

ResultsBoxControl::ResultsBoxControl(HWND window)
    : window_(window), model_(boxDefaultFormat()), measuringDc_(CreateCompatibleDC(nullptr)),
      dpi_(dpiOfWindow(window)) {}

void ResultsBoxControl::setDpi(int dpi) {
    // A zero, negative or unchanged dpi is ignored. Otherwise the fonts and the layout are
    // dropped, since their pixel sizes follow from the dpi.
    if (dpi == dpi_ || dpi <= 0) {
        return;
    }
    dpi_ = dpi;
    forgetFonts();
    forgetLayout();
    updateScrollBar();
    InvalidateRect(window_, nullptr, FALSE);
    updateCaret(); // as tall as the row, which changed
}

ResultsBoxControl::~ResultsBoxControl() {
    forgetFonts();
}

// The control lives exactly as long as its window: made at WM_NCCREATE, gone at WM_NCDESTROY.
LRESULT CALLBACK ResultsBoxControl::procedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    auto* control = reinterpret_cast<ResultsBoxControl*>(GetWindowLongPtrW(window, controlSlot));
    // A WM_NCCREATE sent to a live box is not its creation: it keeps its control and content.
    if (message == WM_NCCREATE && control == nullptr) {
        // The control exists before DefWindowProcW answers WM_NCCREATE, so the messages of the
        // rest of creation already reach handle.
        control = new ResultsBoxControl(window);
        SetWindowLongPtrW(window, controlSlot, reinterpret_cast<LONG_PTR>(control));
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // Messages that come before WM_NCCREATE (WM_GETMINMAXINFO among them), or after the slot was
    // cleared, get only the default handling.
    if (control == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // The slot is cleared before delete, so any message reached during or after destruction
        // finds no control rather than a freed one.
        SetWindowLongPtrW(window, controlSlot, 0);
        delete control;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return control->handle(message, wParam, lParam);
}

namespace {

POINT pointOf(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace

LRESULT ResultsBoxControl::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        onPaint();
        return 0;
    case WM_PRINTCLIENT: {
        settleScrollBar();
        RECT client;
        GetClientRect(window_, &client);
        paintInto(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // the paint covers every pixel
    case WM_SIZE:
        forgetLayout();
        updateScrollBar();
        InvalidateRect(window_, nullptr, FALSE);
        updateCaret();
        return 0;
    case WM_SETFONT:
        return 0; // the box draws in its formats, never in a window font
    case WM_DPICHANGED_AFTERPARENT:
        setDpi(dpiOfWindow(window_));
        return 0;
    case WM_VSCROLL:
        onVerticalScroll(LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: {
        // Partial wheel deltas accumulate. Two turns of 60 add up to 120 and scroll one notch,
        // which is three lines. The division truncates toward zero, so the remainder keeps its
        // sign in either direction.
        wheelRest_ += static_cast<short>(HIWORD(wParam));
        const int notches = wheelRest_ / WHEEL_DELTA;
        wheelRest_ -= notches * WHEEL_DELTA;
        setTop(topLine_ - 3 * notches);
        return 0;
    }
    case WM_SETFOCUS:
        focused_ = true;
        caretHeight_ = 0;
        updateCaret();
        InvalidateRect(window_, nullptr, FALSE); // the selection shows only with the focus
        return 0;
    case WM_KILLFOCUS:
        focused_ = false;
        // The caret exists only while the box has the focus; height 0 is set along with destroying
        // it.
        DestroyCaret();
        caretHeight_ = 0;
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        // Asking for characters and arrows keeps a dialog from taking those keys, while Tab and
        // Esc stay with the dialog.
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_KEYDOWN:
        if (onKeyDown(wParam)) {
            return 0;
        }
        break;
    case WM_CHAR:
        onCharacter(static_cast<wchar_t>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        onMouseDown(pointOf(lParam), (wParam & MK_SHIFT) != 0);
        return 0;
    case WM_MOUSEMOVE:
        onMouseMove(pointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (selecting_) {
            selecting_ = false;
            // Capture was taken at mouse down. If capture is lost any other way, WM_CAPTURECHANGED
            // clears selecting_.
            ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        selecting_ = false;
        return 0;
    case WM_LBUTTONDBLCLK:
        onDoubleClick(pointOf(lParam));
        return 0;
    case WM_GETTEXTLENGTH:
        // The length counts "\r\n" line ends, the same text that WM_GETTEXT copies.
        return static_cast<LRESULT>(windowsLineBreaks(model_.text()).size());
    case WM_GETTEXT: {
        // As an edit box answers: the text with "\r\n" line ends, cut to the buffer.
        if (wParam == 0 || lParam == 0) {
            return 0;
        }
        const std::wstring text = windowsLineBreaks(model_.text());
        // One place in the buffer is kept for the terminator. With wParam 5 and a 10-character
        // text, 4 characters are copied and 4 is returned.
        const std::size_t count = std::min<std::size_t>(text.size(), wParam - 1);
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        std::memcpy(buffer, text.data(), count * sizeof(wchar_t));
        buffer[count] = L'\0';
        return static_cast<LRESULT>(count);
    }
    case WM_SETTEXT:
        // A null pointer empties the box.
        setPlainText(lParam != 0 ? std::wstring_view(reinterpret_cast<const wchar_t*>(lParam))
                                 : std::wstring_view());
        return TRUE;
    case WM_GETOBJECT:
        // Object requests this does not answer fall through to DefWindowProcW.
        if (const auto answer = describedClientObject(window_, wParam, lParam,
                                                      {accessibleName_, ROLE_SYSTEM_TEXT, true})) {
            return *answer;
        }
        break;
    case WM_TIMER:
        // Timers with other ids fall through to the default handling.
        if (wParam == announcementTimer) {
            announceNow();
            return 0;
        }
        break;
    case WM_COPY:
        copySelection();
        return 0;
    case WM_PASTE:
        paste();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void ResultsBoxControl::setPlainText(std::wstring_view text) {
    beginReplace();
    // The whole text goes in as one piece in the model's default format. Unlike endReplace, this
    // leaves the insertion point at 0 and does not paint at once.
    appendPiece(text, TextModel::defaultFormat);
    editor_.move(0, false);
    contentChanged();
    scheduleAnnouncement();
}

void ResultsBoxControl::beginReplace() {
    model_.clear();
    // The font cache is dropped only when the model's format generation has moved since the fonts
    // were made, so the cached fonts stay matched to the model's formats.
    if (model_.formatsGeneration() != fontsGeneration_) {
        forgetFonts();
        fontsGeneration_ = model_.formatsGeneration();
    }
    editor_.move(0, false);
    topLine_ = 0;
}

void ResultsBoxControl::endReplace() {
    editor_.move(model_.length(), false);
    contentChanged();
    paintRightAway();
    scheduleAnnouncement();
}

void ResultsBoxControl::applyFormat(const BoxFormat& format) {
    // contentChanged runs only when the editor reports that the format changed something.
    if (editor_.applyFormat(model_.formatIndex(format))) {
        contentChanged();
    }
}

void ResultsBoxControl::replaceSelection(std::wstring_view text) {
    replaceSelectionText(text);
    scheduleAnnouncement();
}

void ResultsBoxControl::replaceSelectionText(std::wstring_view text) {
    // Unlike typeText, this neither announces at once nor scrolls the insertion point into view.
    // replaceSelection adds only the delayed announcement.
    editor_.replaceSelection(text, caret_.insertionFormat());
    contentChanged();
}

void ResultsBoxControl::typeText(std::wstring_view text) {
    replaceSelectionText(text);
    // The announcement goes out right away, which also kills any pending announcement timer.
    announceNow();
    ensureVisible(caret_.position());
    updateCaret();
}

std::wstring ResultsBoxControl::selectedText() const {
    return std::wstring(editor_.selectedText());
}

void ResultsBoxControl::setSelection(int anchor, int position) {
    editor_.setSelection(anchor, position);
    InvalidateRect(window_, nullptr, FALSE);
    updateCaret();
}

bool ResultsBoxControl::copySelection() const {
    // With nothing selected the clipboard is left as it was. The cut keys rely on this false to
    // skip removing the text.
    if (!caret_.hasSelection()) {
        return false;
    }
    return putClipboardText(std::wstring_view(selectedText()));
}

void ResultsBoxControl::paste() {
    if (IsClipboardFormatAvailable(CF_UNICODETEXT) == FALSE) {
        return;
    }
    // An empty paste leaves the selection in place rather than deleting it.
    if (const std::optional<std::wstring> pasted = clipboardText(); pasted && !pasted->empty()) {
        typeText(*pasted);
    }
}

// Setting the timer again under the same id restarts it. So replacements 100 ms apart never rest
// the full 500 ms, and only the last one is announced.
void ResultsBoxControl::scheduleAnnouncement() {
    // Each replacement starts the rest anew.
    SetTimer(window_, announcementTimer, restBeforeAnnouncingMs, nullptr);
}

void ResultsBoxControl::announceNow() {
    // Killing the timer here makes each announcement happen once, whether announceNow was called
    // by the timer or by typing.
    KillTimer(window_, announcementTimer);
    tellValueChanged(window_);
}

} // namespace vintrale::win32
