#pragma once

#include "common/handlers/window_layer.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vintrale::testing {

// A window that is nothing but its properties, with an event queue of its own: what a test posts
// runs at the next pending-events step, as clicks waiting in a real window's queue would. It
// lives as long as the test that made it, and so does everything it recorded.
class FakeWindow final : public WindowLayer {
public:
    // One piece of text written into the results box, in its format.
    struct Piece {
        std::string text;
        CharFormat format;
    };

    std::string caption() const override { return captionText; }
    void setCaption(std::string_view caption) override { captionText = caption; }
    bool isShownOnScreen() const override { return shown; }
    void setShownOnScreen(bool on) override {
        shown = on;
        minimised = false;
    }
    void minimise() override { minimised = true; }

    void setButtonCaption(Button button, std::string_view caption) override {
        buttonCaptions[button] = caption;
    }
    bool isTimedModeChecked() const override { return timedMode; }
    std::string editText(EditBox box) const override {
        ++editReads[box];
        return box == EditBox::seconds ? secondsText : countText;
    }
    void focusCountLabel() override { countLabelFocused = true; }

    void replaceResults(const std::function<void(ResultsEdit&)>& write) override;
    std::string resultsText() const override { return resultsContent; }

    int timerPeriod() const override { return period; }
    void setTimerPeriod(int milliseconds) override;
    void postTimerExpiry() override;
    void runPendingEvents() override;

    void setTrayMenuVisible(bool visible) override { trayMenuVisible = visible; }
    void popUpTrayMenu() override { ++trayMenuPopUps; }
    void destroyQueued() override { destroyRequested = true; }
    void announce(std::string_view text) override { announcements.emplace_back(text); }

    // Test side: an event that waits in the queue, and the expiries of the timer.
    void post(std::function<void()> event) { events.push_back(std::move(event)); }
    // Where the timer's expiries go; the draw timer's onExpired in the program.
    std::function<void()> onExpiry;
    // Runs what waits in the queue, as the event loop does between handlers.
    void runEventLoopOnce() { runPendingEvents(); }
    // The ticket lines of the results box, without their line breaks.
    std::vector<std::string> resultLines() const;

    std::string captionText = "Vintrale";
    bool shown = false;
    bool minimised = false;
    std::map<Button, std::string> buttonCaptions;
    bool timedMode = false;
    std::string secondsText;
    std::string countText = "5";
    mutable std::map<EditBox, int> editReads;
    bool countLabelFocused = false;

    std::string resultsContent;
    std::vector<Piece> pieces; // of the last edit
    int resultsEdits = 0;

    int period = 0;
    int pendingEventSteps = 0;
    bool trayMenuVisible = true;
    int trayMenuPopUps = 0;
    bool destroyRequested = false;
    std::vector<std::string> announcements;

private:
    std::deque<std::function<void()>> events;
    bool expiryPosted_ = false;
    unsigned generation_ = 0;
};

} // namespace vintrale::testing
