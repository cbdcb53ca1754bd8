#pragma once

#include <string>
#include <windows.h>

namespace vintrale::win32 {

// A cause as a reason gives it: "error 5: Access is denied." with the system's own text in the
// player's language, or "error 5" alone when the system has no text for the number. The number
// comes first, so it can be looked up whatever the language.
std::string systemErrorCause(DWORD error);

} // namespace vintrale::win32
