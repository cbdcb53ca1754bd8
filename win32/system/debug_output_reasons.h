#pragma once

#include "common/core/reason_sink.h"

#include <string_view>

namespace vintrale::win32 {

// The reasons as Windows programs give such lines: through OutputDebugStringW, where a debugger
// or a debug-output viewer reads them and nothing shows them otherwise. One call per reason, a
// whole line each, so a viewer that shows every call as a row shows one reason per row.
class DebugOutputReasons final : public ReasonSink {
public:
    void note(ReasonTopic topic, std::string_view message) override;
};

// The one the program notes through: debug output is the process's own anyway.
ReasonSink& debugOutputReasons();

} // namespace vintrale::win32
