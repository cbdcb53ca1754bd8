#pragma once

#include "common/core/process_entry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vintrale::win32 {

// The running processes from a snapshot, in the system's order: identifier, the executable's
// bare file name, and as "user" the session the process runs in. An empty list when the system
// gives no snapshot.
std::vector<ProcessEntry> processSnapshot();

// The session a process runs in, or nothing when the system will not say. The session stands
// for the user: each signed-in user has a session of their own, so a copy of the program that
// another user runs (fast user switching, a terminal server) never blocks ours.
std::optional<std::uint32_t> sessionOfProcess(std::uint32_t processId);

} // namespace vintrale::win32
