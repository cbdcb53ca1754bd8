#include "win32/app/program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return vintrale::win32::startRoutine(instance);
}
