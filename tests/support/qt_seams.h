#pragma once

#include "qt/system/beep.h"
#include "qt/system/carried_skin.h"
#include "qt/system/clipboard.h"
#include "qt/system/message_box.h"
#include "qt/system/tray_icon.h"
#include "qt/window/announcer.h"
#include "qt/window/period_timer.h"

#include <QLoggingCategory>
#include <QStringList>
#include <functional>
#include <utility>

namespace vintrale::qt::testing {

// The Qt front end's test seams, one convention for all: a seam is set for as long as the
// object that set it lives, and undone when it goes out of scope, whatever the test did.

// Message boxes answered by a script instead of shown; replace() changes the script in place.
class ScriptedMessageBoxes {
public:
    explicit ScriptedMessageBoxes(MessageBoxScript script) { replace(std::move(script)); }
    ~ScriptedMessageBoxes() { setMessageBoxScript({}); }
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;
    // NOLINTNEXTLINE(readability-convert-member-functions-to-static): swaps what this guard undoes
    void replace(MessageBoxScript script) { setMessageBoxScript(std::move(script)); }
};

// Period timers whose clocks stand still: a test raises each expiry itself (through the window's
// bound timer event), so ticks come when it says.
class StillClocks {
public:
    StillClocks() { setPeriodTimerClocksStill(true); }
    ~StillClocks() { setPeriodTimerClocksStill(false); }
    StillClocks(const StillClocks&) = delete;
    StillClocks& operator=(const StillClocks&) = delete;
};

// Beeps observed instead of sounded.
class ObservedBeeps {
public:
    explicit ObservedBeeps(std::function<void()> observer) { setBeepObserver(std::move(observer)); }
    ~ObservedBeeps() { setBeepObserver({}); }
    ObservedBeeps(const ObservedBeeps&) = delete;
    ObservedBeeps& operator=(const ObservedBeeps&) = delete;
};

// Whether the desktop has a notification area, as the probe answers.
class ProbedTrayAvailability {
public:
    explicit ProbedTrayAvailability(std::function<bool()> probe) {
        setTrayAvailabilityProbe(std::move(probe));
    }
    ~ProbedTrayAvailability() { setTrayAvailabilityProbe({}); }
    ProbedTrayAvailability(const ProbedTrayAvailability&) = delete;
    ProbedTrayAvailability& operator=(const ProbedTrayAvailability&) = delete;
};

// The events the window raises for assistive technology beyond Qt's own, each shown to the
// observer as it is raised.
class ObservedAccessibleEvents {
public:
    explicit ObservedAccessibleEvents(std::function<void(QAccessibleEvent&)> observer) {
        setAccessibleEventObserver(std::move(observer));
    }
    ~ObservedAccessibleEvents() { setAccessibleEventObserver({}); }
    ObservedAccessibleEvents(const ObservedAccessibleEvents&) = delete;
    ObservedAccessibleEvents& operator=(const ObservedAccessibleEvents&) = delete;
};

// Another library carried as the skin engine, byte for byte: the only one the program will load.
class CarriedEngine {
public:
    explicit CarriedEngine(QByteArray engine) { setCarriedEngineForTests(std::move(engine)); }
    ~CarriedEngine() { setCarriedEngineForTests({}); }
    CarriedEngine(const CarriedEngine&) = delete;
    CarriedEngine& operator=(const CarriedEngine&) = delete;
};

// A clipboard that another program holds on to: every copy fails while refused.
class RefusingClipboard {
public:
    explicit RefusingClipboard(bool refused = true) { setClipboardRefusedForTests(refused); }
    ~RefusingClipboard() { setClipboardRefusedForTests(false); }
    RefusingClipboard(const RefusingClipboard&) = delete;
    RefusingClipboard& operator=(const RefusingClipboard&) = delete;
};

// The program's own log categories (vintrale.*) switched on, and what they write collected
// instead of printed.
class CollectedLog {
public:
    CollectedLog() {
        collector() = this;
        QLoggingCategory::setFilterRules(QStringLiteral("vintrale.*=true"));
        previous_ = qInstallMessageHandler(&CollectedLog::collect);
    }
    ~CollectedLog() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
        collector() = nullptr;
    }
    CollectedLog(const CollectedLog&) = delete;
    CollectedLog& operator=(const CollectedLog&) = delete;

    QStringList lines;

private:
    static CollectedLog*& collector() {
        static CollectedLog* current = nullptr;
        return current;
    }
    static void collect(QtMsgType /*type*/, const QMessageLogContext& context,
                        const QString& message) {
        collector()->lines.append(QString::fromLatin1(context.category) + QStringLiteral(": ") +
                                  message);
    }
    QtMessageHandler previous_ = nullptr;
};

} // namespace vintrale::qt::testing
