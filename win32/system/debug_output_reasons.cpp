#include "win32/system/debug_output_reasons.h"

#include "win32/system/wide_text.h"

#include <windows.h>

namespace vintrale::win32 {

void DebugOutputReasons::note(ReasonTopic topic, std::string_view message) {
    // Noting a reason must not change the error the caller is still to look at.
    const DWORD error = GetLastError();
    OutputDebugStringW(wideText(reasonLine(topic, message)).c_str());
    SetLastError(error);
}

namespace {

// Made before any code runs: a function-local one would be made on the first note, and making it
// may change the last error that note is meant to keep.
constinit DebugOutputReasons programReasons;

} // namespace

ReasonSink& debugOutputReasons() {
    return programReasons;
}

} // namespace vintrale::win32
