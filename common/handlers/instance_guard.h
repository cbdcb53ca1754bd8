#pragma once

#include "common/core/process_entry.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace vintrale {

// True when the process list holds a process under exactly our executable file name, byte for
// byte and letter case included, whose identifier is not ours and whose real user is ours. Only
// the name counts: a copy in another folder is another instance, a copy under another name is
// not. Another user's processes never count, so no user can keep another from starting the
// program; a process whose user could not be read is not known to be ours and does not count.
// An empty own name (the executable could not be found) matches nothing.
bool anotherInstanceRunning(std::span<const ProcessEntry> processes, std::string_view ownName,
                            std::uint32_t ownPid, std::uint32_t ownUid);

} // namespace vintrale
