#pragma once

#include <span>
#include <string>
#include <windows.h>

namespace vintrale::win32 {

// Who an entry of a folder's access list, or its owner, is, as far as trust in the folder goes.
enum class Trustee {
    player,           // the account this process runs as
    system,           // LocalSystem
    administrators,   // the machine's administrators
    trustedInstaller, // the service that installs Windows' own files
    ownerRights,      // whoever owns the folder
    creatorOwner,     // stands in for the creator in inherited entries; names nobody here
    other,
};

// One entry of an access list: whom it names and what it lets them (or forbids them to) do.
struct AccessGrant {
    Trustee who = Trustee::other;
    ACCESS_MASK mask = 0;
    bool allows = true;
    bool inheritOnly = false; // for what is made inside only, not the folder itself
};

// Whether anyone but the player and the machine's own accounts may put, swap or delete a file in
// the folder: an owner of another can rewrite the list, a folder without a list is open to all,
// and an entry letting another add, delete or change the list is enough. Entries that forbid are
// not weighed: a folder that relies on them counts as open, the safe mistake.
bool othersMayChangeFolder(Trustee owner, bool hasAccessList, std::span<const AccessGrant> list);

// Whether the player alone (with the machine's own accounts) may change the folder: read from
// its owner and access list. A volume that records no owners or lists (a memory stick's FAT)
// belongs to whoever holds it, as it did before the program came. False when it cannot be read.
bool isPlayersAloneFolder(const std::string& folder);

// Whether the entry at `path` (not what a link there leads to) is owned by the player, or lies on
// a volume that records no owners.
bool isPlayersOwnEntry(const std::string& path);

} // namespace vintrale::win32
