#include "qt/app/end_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vintrale::qt {

namespace {

constexpr std::array endSignals{SIGTERM, SIGINT};

// Written by the signal handler, read by the event loop.
int pipeEnds[2] = {-1, -1};

extern "C" void onEndSignal(int /*number*/) {
    const int savedErrno = errno;
    const char byte = 1;
    // Full pipe: an end is already pending, and one is enough.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

EndOnSignals::EndOnSignals() {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return; // the signals keep their default effect: the program still ends
    }
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : endSignals) {
        ::sigaction(number, &action, nullptr);
    }
}

EndOnSignals::~EndOnSignals() {
    for (const int number : endSignals) {
        ::signal(number, SIG_DFL);
    }
    delete notifier_;
    for (int& end : pipeEnds) {
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }
}

void EndOnSignals::answerFromEventLoop(std::function<void()> onEndRequest) {
    onEndRequest_ = std::move(onEndRequest);
    if (pipeEnds[0] < 0 || notifier_ != nullptr) {
        return;
    }
    // A child of the application: a socket notifier must not outlive its event dispatcher.
    notifier_ =
        new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { drain(); });
}

void EndOnSignals::drain() {
    std::array<char, 64> bytes{};
    while (::read(pipeEnds[0], bytes.data(), bytes.size()) > 0) {
    }
    if (onEndRequest_) {
        onEndRequest_();
    }
}

} // namespace vintrale::qt
