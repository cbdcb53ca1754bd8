#pragma once

#include <optional>
#include <string>

namespace vintrale {

// Where the program's executable lies: its directory without a trailing separator (so the root
// folder is ""), and its bare file name. Fixed once at start-up. When the executable cannot be
// read the folder is unknown (no directory at all, which is not the root folder) and the name
// is empty.
struct ProgramLocation {
    std::optional<std::string> directory;
    std::string executableName;
};

} // namespace vintrale
