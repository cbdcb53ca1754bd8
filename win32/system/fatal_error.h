#pragma once

#include <string_view>

namespace vintrale {

// The status a fatal error ends the process with (-1 as the shells of both systems show it).
inline constexpr unsigned fatalExitStatus = 255;

// The error box "错误" with the message, then the process ends at once: no clean-up routine, no
// static destructors, no further handler.
[[noreturn]] void fatalErrorWin32(std::string_view message);

} // namespace vintrale
