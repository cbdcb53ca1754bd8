#include "common/handlers/instance_guard.h"

#include "common/core/text_rules.h"

#include <algorithm>

namespace vintrale {

bool anotherInstanceRunning(std::span<const ProcessEntry> processes, std::string_view ownName,
                            std::uint32_t ownPid, std::uint32_t ownUid) {
    // Without a name of our own there is nothing to recognise an instance by; matching it
    // against the nameless kernel threads would refuse every start.
    if (ownName.empty()) {
        return false;
    }
    return std::any_of(processes.begin(), processes.end(), [&](const ProcessEntry& process) {
        return compareText(ownName, process.name) == 0 && process.pid != ownPid &&
               process.realUid == ownUid;
    });
}

} // namespace vintrale
