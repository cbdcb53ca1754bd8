#pragma once

#include <string>

namespace vintrale::win32::probe {

// "gdi G handles H windows W" of the process that owns the program's main window (found by its
// class), each counted where Wine keeps it (probe_process.cpp); status 1 without the window.
int printObjectCounts();

// "COUNT" or "COUNT,SEED": that many messages that carry no pointer, each with random
// parameters, sent to random windows of the program's process, every one waited for; then
// WM_NULL to each window. Prints "sent N windows W answered A refused R timedout T alive L":
// refused, those the system would not carry to another process; L, the windows that still answer
// WM_NULL.
int stormWithMessages(const std::wstring& countAndSeed);

} // namespace vintrale::win32::probe
