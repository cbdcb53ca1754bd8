/*
 * Win32WindowLayer maps the window layer onto a main window handle given by attach(). While no
 * handle is attached, reads return empty or false and writes do nothing. Caption and visibility go
 * straight to Win32 calls. The timer period is only stored and read back, and the other members do
 * nothing or return empty.
 */
#include "win32/window/window_layer_win32.h"

#include "win32/system/wide_text.h"

#include <array>

namespace vintrale {

// A first cut: caption and visibility; the controls, the results box and the timer come next.

std::string Win32WindowLayer::caption() const {
    if (window_ == nullptr) {
        return {};
    }
    // Longer captions are cut to 255 characters plus the terminator; the returned length (0 when
    // empty or on failure) keeps the view inside the buffer.
    std::array<wchar_t, 256> text{};
    const int length = GetWindowTextW(window_, text.data(), static_cast<int>(text.size()));
    return utf8Text(std::wstring_view(text.data(), static_cast<std::size_t>(length)));
}

void Win32WindowLayer::setCaption(std::string_view caption) {
    if (window_ != nullptr) {
        SetWindowTextW(window_, wideText(caption).c_str());
    }
}

bool Win32WindowLayer::isShownOnScreen() const {
    // IsWindowVisible is true only if this window and its parents are visible; a minimised window
    // still counts as visible.
    return window_ != nullptr && IsWindowVisible(window_) != FALSE;
}

void Win32WindowLayer::setShownOnScreen(bool shown) {
    if (window_ != nullptr) {
        ShowWindow(window_, shown ? SW_SHOW : SW_HIDE);
    }
}

void Win32WindowLayer::minimise() {
    if (window_ != nullptr) {
        ShowWindow(window_, SW_MINIMIZE);
    }
}

void Win32WindowLayer::setButtonCaption(Button, std::string_view) {}
bool Win32WindowLayer::isTimedModeChecked() const {
    return false;
}
std::string Win32WindowLayer::editText(EditBox) const {
    return {};
}
void Win32WindowLayer::focusCountLabel() {}
void Win32WindowLayer::replaceResults(const std::function<void(ResultsEdit&)>&) {}
std::string Win32WindowLayer::resultsText() const {
    return {};
}
int Win32WindowLayer::timerPeriod() const {
    return timerPeriod_;
}
void Win32WindowLayer::setTimerPeriod(int milliseconds) {
    // Stored as given, negatives included, so timerPeriod() returns exactly what was written.
    timerPeriod_ = milliseconds;
}
void Win32WindowLayer::postTimerExpiry() {}
void Win32WindowLayer::runPendingEvents() {}
void Win32WindowLayer::setTrayMenuVisible(bool) {}
void Win32WindowLayer::popUpTrayMenu() {}
void Win32WindowLayer::destroyQueued() {
    if (window_ != nullptr) {
        // Posted rather than sent, so the window closes only when the message loop dispatches it,
        // after the caller has returned.
        PostMessageW(window_, WM_CLOSE, 0, 0);
    }
}

} // namespace vintrale
