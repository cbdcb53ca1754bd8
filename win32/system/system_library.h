#pragma once

#include <windows.h>

namespace vintrale::win32 {

// Windows takes a library the program imports from the program's own folder first, unless it is
// one of its known DLLs, and a library loaded by bare name later from there too. The executable
// imports only known DLLs; every other system library is loaded at run time from the system
// folder alone.

// From here on, a library loaded by bare name, by this process or by a system library on its
// behalf, comes from the system folder only: never from the program's folder or the current
// folder, where a download may have left one. Called first thing in wWinMain.
void keepLibrarySearchInSystemFolder();

// The system library of that name from the system folder, loaded (and counted) once more; null
// when there is none.
HMODULE loadSystemLibrary(const wchar_t* name);

// The library's export of that name as the function type it has; null when there is none (a
// call a newer Windows has, looked up rather than imported so that the program still starts on
// an older one).
template <typename Function> Function exportedFunction(HMODULE library, const char* name) {
    const FARPROC found = library != nullptr ? GetProcAddress(library, name) : nullptr;
    // GetProcAddress hands out every export as the same pointer type; cast through the one
    // function type that casts to every other without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

} // namespace vintrale::win32
