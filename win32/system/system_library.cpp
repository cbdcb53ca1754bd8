#include "win32/system/system_library.h"

namespace vintrale::win32 {

void keepLibrarySearchInSystemFolder() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // The current folder leaves the plain search too, for a loader that predates the call above.
    SetDllDirectoryW(L"");
}

HMODULE loadSystemLibrary(const wchar_t* name) {
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace vintrale::win32
