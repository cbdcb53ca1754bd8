#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vintrale {

// Where the program's executable lies: its directory without a trailing separator (so the root
// folder is ""), and its bare file name. Fixed once at start-up. When the executable cannot be
// read the folder is unknown (no directory at all, which is not the root folder) and the name
// is empty.
struct ProgramLocation {
    std::optional<std::string> directory;
    std::string executableName;
};

// Splits an absolute executable path at its last '/'. "/opt/v/vintrale" -> {"/opt/v", "vintrale"};
// "/vintrale" -> {"", "vintrale"}, so directory + "/" + name always rebuilds the path.
ProgramLocation splitExecutablePath(std::string_view path);

// The location of the running executable, from /proc/self/exe.
ProgramLocation currentProgramLocation();

// The folder the program makes its current one at start-up: its own, "/" when that is the root
// folder, none when it is unknown.
std::optional<std::string> workingFolderOf(const ProgramLocation& location);

} // namespace vintrale
