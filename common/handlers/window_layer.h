#pragma once

#include "common/core/char_format.h"

#include <functional>
#include <string>
#include <string_view>

namespace vintrale {

enum class Button { startStop, copy, trend }; // 按钮1, 按钮2, 按钮3
enum class EditBox { seconds, count };        // 编辑框1, 编辑框2

// One edit of the results box, begun with the box emptied: pieces of text appended at the
// insertion point, each in a format found once by its index.
class ResultsEdit {
public:
    virtual int formatIndex(const CharFormat& format) = 0;
    // Appends text in the format; a "\r\n" becomes one line break.
    virtual void append(std::string_view text, int format) = 0;

protected:
    ~ResultsEdit() = default;
};

// The window as the handlers see it: properties, and nothing of how a toolkit draws them. Texts
// are UTF-8. Writing a property takes effect at once and raises none of the handled events.
// Each front end implements it; tests use a fake.
class WindowLayer {
public:
    virtual ~WindowLayer() = default;

    virtual std::string caption() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
    virtual bool isShownOnScreen() const = 0;
    // true shows and activates the window; false hides it.
    virtual void setShownOnScreen(bool shown) = 0;
    // Minimised, so the window stays on the task bar.
    virtual void minimise() = 0;

    virtual void setButtonCaption(Button button, std::string_view caption) = 0;
    virtual bool isTimedModeChecked() const = 0; // 选择框1
    virtual std::string editText(EditBox box) const = 0;
    virtual void focusCountLabel() = 0; // 标签1

    // 超级编辑框1: its whole content replaced in one edit, which write fills; the box lays out
    // and repaints once, afterwards. The insertion point rests after the last piece.
    virtual void replaceResults(const std::function<void(ResultsEdit&)>& write) = 0;
    // The box's text with "\n" line breaks; the clipboard gives them the system's own.
    virtual std::string resultsText() const = 0;

    // 时钟1: 0 stops it; writing the period it has changes nothing. Its expiries reach the
    // handlers from the event loop, one at a time.
    virtual int timerPeriod() const = 0;
    virtual void setTimerPeriod(int milliseconds) = 0;
    // Delivers one more expiry from the event loop, unless one is already on its way.
    virtual void postTimerExpiry() = 0;
    // Runs every event waiting now (clicks, keys, repaints) before returning.
    virtual void runPendingEvents() = 0;

    // 托盘菜单: its place in the menu bar, and popping it up beside the cursor. Not modal: the
    // chosen item raises its own event.
    virtual void setTrayMenuVisible(bool visible) = 0;
    virtual void popUpTrayMenu() = 0;

    // Says text to whoever listens for the window's announcements (a screen reader), once,
    // without moving the focus or showing anything.
    virtual void announce(std::string_view text) = 0;

    // After the current handler returns the window goes, without a close query.
    virtual void destroyQueued() = 0;
};

} // namespace vintrale
