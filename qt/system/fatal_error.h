#pragma once

#include <QString>

namespace vintrale::qt {

// For errors the program cannot go on from: an error box naming what went wrong, then the
// process ends at once with exit status 255, skipping the orderly clean-up.
[[noreturn]] void fatalError(const QString& message);

// True from the moment fatalError is called: the end is decided, and the box only waits to be
// read. A request to end the program then ends it at once the same way: endFatally().
bool isEndingFatally();

// The end of a fatal error: status 255, and nothing of the program runs any more (no atexit
// handler, no static destructor, no clean-up).
[[noreturn]] void endFatally();

} // namespace vintrale::qt
