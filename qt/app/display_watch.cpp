/*
 * Holds back Qt's log messages while a DisplayWatch lives, keeping copies in one process-wide
 * state guarded by a mutex, since the handler may run on any thread that logs. The constructor
 * installs holdMessage and keeps the handler it replaced; release puts that handler back and
 * replays the copies through it in order. A fatal message is never held: it ends the process at
 * once.
 */
#include "qt/app/display_watch.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace vintrale::qt {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

struct WatchState {
    std::mutex mutex;
    std::string programName;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

WatchState& state() {
    static WatchState watch;
    return watch;
}

// The context's strings are valid only during the call, so they are copied for the replay; a null
// pointer stays a null QByteArray, so release can hand nullptr back.
QByteArray copyOf(const char* text) {
    return text != nullptr ? QByteArray(text) : QByteArray();
}

// Which display it was, in the words of the settings a user can change.
std::string displaySettings() {
    std::string named;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (qEnvironmentVariableIsSet(name)) {
            named += (named.empty() ? "" : ", ") + std::string(name) + "=" +
                     qEnvironmentVariable(name).toStdString();
        }
    }
    return named;
}

[[noreturn]] void endWithoutDisplay() {
    // English: the line is read where there is no graphical display, often a text console,
    // which cannot draw Chinese characters.
    const std::string settings = displaySettings();
    const std::string line =
        settings.empty()
            ? state().programName +
                  ": no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
                  "set); start it from a desktop session\n"
            : state().programName + ": cannot open a display to show the window on (" + settings +
                  ")\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // Ends at once with status 1, running no atexit handlers or static destructors.
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt aborts as soon as the handler returns from a fatal message, so the process has to end
    // here.
    if (type == QtFatalMsg) {
        endWithoutDisplay();
    }
    const std::lock_guard lock(state().mutex);
    state().held.push_back({type, copyOf(context.file), context.line, copyOf(context.function),
                            copyOf(context.category), text});
}

} // namespace

DisplayWatch::DisplayWatch(std::string programName) {
    const std::lock_guard lock(state().mutex);
    state().programName = std::move(programName);
    state().held.clear();
    state().previous = qInstallMessageHandler(holdMessage);
}

DisplayWatch::~DisplayWatch() {
    release();
}

void DisplayWatch::release() {
    // A second call, such as the destructor's after an explicit release, does nothing.
    if (!watching_) {
        return;
    }
    watching_ = false;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(state().mutex);
        // The list is taken and the old handler put back under the lock; the replay runs outside
        // it, so the previous handler never runs with the mutex held.
        held.swap(state().held);
        previous = state().previous;
        qInstallMessageHandler(previous);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(
            message.file.isNull() ? nullptr : message.file.constData(), message.line,
            message.function.isNull() ? nullptr : message.function.constData(),
            message.category.isNull() ? nullptr : message.category.constData());
        if (previous != nullptr) {
            previous(message.type, context, message.text);
        } else {
            qt_message_output(message.type, context, message.text);
        }
    }
}

} // namespace vintrale::qt
