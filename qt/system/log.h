#pragma once

#include "common/core/reason_sink.h"

#include <QLoggingCategory>

// Why a step that the program goes on without (a file step, the move to its folder, loading the
// skin engine, the desktop taking an address) failed. Silent by default, as the program logs
// nothing; QT_LOGGING_RULES="vintrale.*=true" shows them on the standard error.
Q_DECLARE_LOGGING_CATEGORY(vintraleFiles)
Q_DECLARE_LOGGING_CATEGORY(vintraleStart)
Q_DECLARE_LOGGING_CATEGORY(vintraleSkin)
Q_DECLARE_LOGGING_CATEGORY(vintraleShell)

namespace vintrale::qt {

// The reasons the handlers and this front end note, each a warning in its topic's category.
class LogReasons final : public ReasonSink {
public:
    void note(ReasonTopic topic, std::string_view message) override;
};

// The one the program notes through: the categories are the process's own anyway.
ReasonSink& logReasons();

} // namespace vintrale::qt
