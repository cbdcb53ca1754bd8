#pragma once

#include "handlers/system_layer.h"

#include <optional>
#include <string>

namespace vintrale {

// The first step of the created event. Puts the carried engine into the program's folder unless
// an entry of its name is there already (an unwritable folder is no error), binds the engine's
// entry point and hands it the skin; whatever the engine answers, the start goes on. When no
// engine with that entry point can be loaded the program cannot go on: the fatal error, before
// any window is shown, and false for a front end that returns from it. With the program's folder
// unknown nothing is written anywhere and the engine comes from the library folders alone.
bool applySkin(const std::optional<std::string>& programDirectory, SystemLayer& system);

} // namespace vintrale
