#pragma once

#include "common/core/program_location.h"

#include <string>
#include <string_view>

namespace vintrale::win32 {

// An executable's full path cut at its last backslash: the folder without a trailing separator
// ("C:" for the root of drive C) and the bare file name. A path with no backslash has no known
// folder.
struct PathParts {
    std::wstring directory;
    std::wstring name;
    bool hasDirectory = false;
};
PathParts splitExecutablePath(std::wstring_view path);

// The folder to make current: the program's own; a drive's root needs its backslash, since
// "C:" alone names the drive's current folder instead.
std::wstring workingFolderOf(const PathParts& parts);

// The running executable's path, as long as the system gives it (GetModuleFileNameW).
std::wstring currentExecutablePath();

// The program's location in the handlers' terms (UTF-8).
ProgramLocation programLocationOf(const PathParts& parts);

} // namespace vintrale::win32
