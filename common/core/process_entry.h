#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vintrale {

// One running process: its identifier, the bare file name of its executable, as the system
// reports it (letter case kept, no folder), and the real user id it runs under. An empty name
// means the system gave none; no user id, that its owner could not be read.
struct ProcessEntry {
    std::uint32_t pid = 0;
    std::string name;
    std::optional<std::uint32_t> realUid;
};

} // namespace vintrale
