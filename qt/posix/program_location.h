#pragma once

#include "common/core/program_location.h"

#include <optional>
#include <string>
#include <string_view>

namespace vintrale::qt {

// Splits an absolute executable path at its last '/'. "/opt/v/vintrale" -> {"/opt/v", "vintrale"};
// "/vintrale" -> {"", "vintrale"}, so directory + "/" + name always rebuilds the path.
ProgramLocation splitExecutablePath(std::string_view path);

// The location of the running executable, from /proc/self/exe.
ProgramLocation currentProgramLocation();

// The folder the program makes its current one at start-up: its own, "/" when that is the root
// folder, none when it is unknown.
std::optional<std::string> workingFolderOf(const ProgramLocation& location);

} // namespace vintrale::qt
