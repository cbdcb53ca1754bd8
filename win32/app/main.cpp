#include "win32/app/program.h"
#include "win32/system/system_library.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    // Before anything can load a library by name: only the system folder is searched.
    vintrale::win32::keepLibrarySearchInSystemFolder();
    return vintrale::win32::startRoutine(instance);
}
