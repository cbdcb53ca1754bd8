#pragma once

#include "common/handlers/system_layer.h"

#include <optional>
#include <string>

namespace vintrale {

// The first step of the created event. Only the engine the executable carries ever runs: the
// step puts it into the program's folder when no entry of its name is there, or in place of a
// file there that holds anything else (an older version's engine, a damaged file, a library
// someone left under that name), provided the folder is one the program may write (a folder of
// the player's own). It then binds the entry point from a file holding exactly the carried bytes
// and hands it the skin; whatever the engine answers, the start goes on. When no such engine can
// be loaded the program cannot go on: the fatal error, before any window is shown, and false for
// a front end that returns from it. With the program's folder unknown nothing is written
// anywhere and the engine comes from the library folders alone.
bool applySkin(const std::optional<std::string>& programDirectory, SystemLayer& system);

} // namespace vintrale
