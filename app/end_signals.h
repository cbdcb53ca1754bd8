#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vintrale {

// SIGTERM and SIGINT (a shutdown, `kill`, Ctrl+C in a terminal) end the program the orderly way,
// as "退出程序" does: the signal handler only writes a byte to a pipe, and the event loop calls
// onEndRequest from there. Restores the default handling when destroyed.
class EndOnSignals : public QObject {
public:
    explicit EndOnSignals(std::function<void()> onEndRequest);
    ~EndOnSignals() override;
    EndOnSignals(const EndOnSignals&) = delete;
    EndOnSignals& operator=(const EndOnSignals&) = delete;

private:
    void drain();

    std::function<void()> onEndRequest_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vintrale
