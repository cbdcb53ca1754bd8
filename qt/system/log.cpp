#include "qt/system/log.h"

#include <QString>

// Only critical messages are on unless the rules say otherwise, and these categories write
// none: the program stays silent until asked.
Q_LOGGING_CATEGORY(vintraleFiles, "vintrale.files", QtCriticalMsg)
Q_LOGGING_CATEGORY(vintraleStart, "vintrale.start", QtCriticalMsg)
Q_LOGGING_CATEGORY(vintraleSkin, "vintrale.skin", QtCriticalMsg)
Q_LOGGING_CATEGORY(vintraleShell, "vintrale.shell", QtCriticalMsg)

namespace vintrale::qt {

namespace {

using Category = const QLoggingCategory& (*)();

Category categoryOf(ReasonTopic topic) {
    switch (topic) {
    case ReasonTopic::files:
        return &vintraleFiles;
    case ReasonTopic::start:
        return &vintraleStart;
    case ReasonTopic::skin:
        return &vintraleSkin;
    case ReasonTopic::shell:
        return &vintraleShell;
    }
    return &vintraleStart;
}

} // namespace

void LogReasons::note(ReasonTopic topic, std::string_view message) {
    // The message is the whole reason, paths included, as the Windows program writes it: no
    // quotes added.
    qCWarning(categoryOf(topic)).noquote()
        << QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
}

ReasonSink& logReasons() {
    static LogReasons reasons;
    return reasons;
}

} // namespace vintrale::qt
