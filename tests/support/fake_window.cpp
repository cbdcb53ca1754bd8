#include "tests/support/fake_window.h"

namespace vintrale::testing {

namespace {

class RecordingEdit final : public ResultsEdit {
public:
    explicit RecordingEdit(FakeWindow& window) : window_(window) {}

    int formatIndex(const CharFormat& format) override {
        formats_.push_back(format);
        return static_cast<int>(formats_.size()) - 1;
    }
    void append(std::string_view text, int format) override {
        window_.pieces.push_back(
            {std::string(text), formats_.at(static_cast<std::size_t>(format))});
        // A "\r\n" is one line break in the box, as in every front end's.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                continue;
            }
            window_.resultsContent += text[i];
        }
    }

private:
    FakeWindow& window_;
    std::vector<CharFormat> formats_;
};

} // namespace

void FakeWindow::replaceResults(const std::function<void(ResultsEdit&)>& write) {
    ++resultsEdits;
    resultsContent.clear();
    pieces.clear();
    RecordingEdit edit(*this);
    write(edit);
}

std::vector<std::string> FakeWindow::resultLines() const {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : resultsContent) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return lines;
}

void FakeWindow::setTimerPeriod(int milliseconds) {
    const int wanted = milliseconds < 0 ? 0 : milliseconds;
    if (wanted == period) {
        return;
    }
    period = wanted;
    // What is on its way belongs to the old period, as with the real timer.
    ++generation_;
    expiryPosted_ = false;
}

void FakeWindow::postTimerExpiry() {
    if (expiryPosted_) {
        return;
    }
    expiryPosted_ = true;
    post([this, generation = generation_] {
        if (generation != generation_) {
            return;
        }
        expiryPosted_ = false;
        if (onExpiry) {
            onExpiry();
        }
    });
}

void FakeWindow::runPendingEvents() {
    ++pendingEventSteps;
    // Only what waits now: what these events post waits for the next step.
    for (std::size_t waiting = events.size(); waiting > 0 && !events.empty(); --waiting) {
        std::function<void()> event = std::move(events.front());
        events.pop_front();
        event();
    }
}

} // namespace vintrale::testing
