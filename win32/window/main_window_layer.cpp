#include "win32/results_box/results_box_control.h"
#include "win32/system/screen_reader_events.h"
#include "win32/system/wide_text.h"
#include "win32/window/main_window.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace vintrale::win32 {

namespace {

std::string textOf(HWND control) {
    if (control == nullptr) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    const int length = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return utf8Text(text);
}

// A tick reads the edit boxes and the check box ten times a second. Asked of the control's own
// class, past the procedures the window and the skin put in front (none of which changes what a
// control says of its text or its check): under Wine every such procedure a message passes costs
// round trips to the server, since the chain is kept in a window property.
LRESULT askControlClass(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto own = reinterpret_cast<WNDPROC>(GetClassLongPtrW(control, GCLP_WNDPROC));
    return own != nullptr ? CallWindowProcW(own, control, message, wParam, lParam)
                          : SendMessageW(control, message, wParam, lParam);
}

// One message for a short text; a longer one is read the ordinary way.
std::string controlText(HWND control) {
    if (control == nullptr) {
        return {};
    }
    std::array<wchar_t, 64> shortText{};
    const auto shortLength = static_cast<int>(askControlClass(
        control, WM_GETTEXT, shortText.size(), reinterpret_cast<LPARAM>(shortText.data())));
    if (shortLength >= 0 && shortLength + 1 < static_cast<int>(shortText.size())) {
        return utf8Text(std::wstring_view(shortText.data(), static_cast<std::size_t>(shortLength)));
    }
    return textOf(control);
}

// The dialog (a message box is one) that a message's window lies in, if any.
HWND dialogHolding(HWND window) {
    HWND topLevel = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
    if (topLevel == nullptr) {
        return nullptr;
    }
    std::array<wchar_t, 8> className{};
    GetClassNameW(topLevel, className.data(), static_cast<int>(className.size()));
    return std::wstring_view(className.data()) == L"#32770" ? topLevel : nullptr;
}

int twipsOf(std::int32_t points) {
    constexpr std::int64_t most = std::numeric_limits<int>::max() / 20;
    return static_cast<int>(std::clamp<std::int64_t>(points, -most, most) * 20);
}

// The pieces of one refresh, straight into the box's model; the box lays out once, at the end.
class BoxEdit final : public ResultsEdit {
public:
    explicit BoxEdit(ResultsBoxControl& box) : box_(box) {}

    int formatIndex(const CharFormat& format) override {
        return box_.formatIndex(boxFormatOf(format));
    }
    void append(std::string_view text, int format) override {
        // A ticket's digits are ASCII: widened as they are copied, no conversion between.
        if (!box_.appendAsciiPiece(text, format)) {
            appendConverted(text, format);
        }
    }

private:
    // Apart, so the conversion's string does not weigh on every ticket's call.
    [[gnu::noinline]] void appendConverted(std::string_view text, int format) {
        box_.appendPiece(wideText(text), format);
    }

    ResultsBoxControl& box_;
};

} // namespace

BoxFormat boxFormatOf(const CharFormat& format) {
    return {wideText(format.faceName), twipsOf(format.size), twipsOf(format.offset),
            format.effects & 31u, format.color};
}

std::string MainWindow::caption() const {
    return textOf(handle());
}

void MainWindow::setCaption(std::string_view caption) {
    if (handle() != nullptr) {
        SetWindowTextW(handle(), wideText(caption).c_str());
    }
}

void MainWindow::minimise() {
    if (handle() != nullptr) {
        ShowWindow(handle(), SW_SHOWMINNOACTIVE);
    }
}

void MainWindow::setButtonCaption(Button button, std::string_view caption) {
    if (HWND pushButton = control(roleOfButton(button))) {
        SetWindowTextW(pushButton, wideText(caption).c_str());
        // Windows raises the name change of the button's window itself, Wine 8 none: told here
        // for its client object, which a reader holds of the focused button and reads anew.
        tellNameChanged(pushButton);
    }
}

bool MainWindow::isTimedModeChecked() const {
    HWND check = control(ControlRole::timedModeCheck);
    return check != nullptr && askControlClass(check, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string MainWindow::editText(EditBox box) const {
    return controlText(
        control(box == EditBox::count ? ControlRole::countEdit : ControlRole::secondsEdit));
}

void MainWindow::focusCountLabel() {
    if (HWND label = control(ControlRole::countLabel)) {
        focusControl(label);
    }
}

void MainWindow::announce(std::string_view text) {
    ResultsBoxControl* box = resultsBox();
    announcer_.announce(handle(), box != nullptr ? box->handle() : nullptr, wideText(text));
}

void MainWindow::replaceResults(const std::function<void(ResultsEdit&)>& write) {
    ResultsBoxControl* box = resultsBox();
    if (box == nullptr) {
        return;
    }
    box->beginReplace();
    BoxEdit edit(*box);
    write(edit);
    box->endReplace();
}

std::string MainWindow::resultsText() const {
    const ResultsBoxControl* box = resultsBox();
    return box != nullptr ? utf8Text(box->text()) : std::string();
}

int MainWindow::timerPeriod() const {
    return timer_.period();
}

void MainWindow::setTimerPeriod(int milliseconds) {
    timer_.setPeriod(milliseconds);
}

void MainWindow::postTimerExpiry() {
    timer_.postExpiry();
}

// Everything waiting now runs; a quit request is left where it is, for the program's loop.
void MainWindow::runPendingEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        // A box opened inside a tick runs this step from its own loop; its keys (Return, Esc,
        // the arrows) must reach it as its own loop would hand them on, or they are lost.
        HWND box = dialogHolding(message.hwnd);
        if (box != nullptr && box != handle() && IsDialogMessageW(box, &message) != FALSE) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace vintrale::win32
