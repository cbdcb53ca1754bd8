#pragma once

#include <QPointer>
#include <functional>

class QSocketNotifier;

namespace vintrale::qt {

// SIGTERM and SIGINT (a shutdown, `kill`, Ctrl+C in a terminal) are caught from construction on,
// so that none of them finds the program with its default handling still in place and ends it
// half way, with a death by signal. The signal handler only writes a byte to a pipe; once
// answerFromEventLoop has been called, whichever event loop runs (the main one, or a message
// box's own) reads it and calls onEndRequest. Signals caught before that wait in the pipe.
// Restores the default handling when destroyed. Only one lives at a time.
class EndOnSignals {
public:
    EndOnSignals();
    ~EndOnSignals();
    EndOnSignals(const EndOnSignals&) = delete;
    EndOnSignals& operator=(const EndOnSignals&) = delete;

    // Needs the application object, and goes with it: calls onEndRequest from the event loop,
    // once or more for the signals caught so far and once or more for each that comes later.
    void answerFromEventLoop(std::function<void()> onEndRequest);

private:
    void drain();

    std::function<void()> onEndRequest_;
    QPointer<QSocketNotifier> notifier_;
};

} // namespace vintrale::qt
