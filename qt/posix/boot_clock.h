#pragma once

#include <cstdint>

namespace vintrale::qt {

// Milliseconds since the system started, suspend included, wrapping after 2^32 ms. The one and
// only place the program reads this clock.
std::uint32_t millisecondsSinceBoot();

// The same in the shape the random source reads a clock; the context is not used.
std::uint32_t readBootClock(void* context);

} // namespace vintrale::qt
