#pragma once

#include <cstddef>
#include <span>
#include <windows.h>

namespace vintrale::win32 {

// The bytes of an RCDATA resource of the module, or nothing when it carries none of that
// number. The resource stays mapped as long as the module is loaded.
std::span<const std::byte> carriedResource(HMODULE module, int number);

// The module's icon resource of that number, at the given size; null when there is none.
HICON carriedIcon(HMODULE module, int number, int size);

} // namespace vintrale::win32
