#pragma once

#include <string_view>

namespace vintrale::win32 {

// The exit code a fatal error ends the process with: -1, which GetExitCodeProcess reports as
// 0xFFFFFFFF. A Linux parent under Wine sees only its low 8 bits, 255.
inline constexpr int fatalExitCode = -1;

// The error box "错误" with the message, then the process ends at once: no clean-up routine, no
// static destructors, no further handler.
[[noreturn]] void fatalError(std::string_view message);

} // namespace vintrale::win32
