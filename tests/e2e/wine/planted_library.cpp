// A Windows library that leaves a marker file the moment it is loaded, before any function of it
// is called: the stand-in for one that a download left beside vintrale.exe, under the name of a
// system library the program uses (winmm.dll) or of its skin engine (SkinH_EL.dll). It offers
// what the program would call in either, so that once loaded, nothing stops its code from
// running; the marker shows whether it ran at all.
#include <windows.h>

extern "C" {

BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, LPVOID /*reserved*/) {
    wchar_t marker[MAX_PATH] = {};
    if (reason == DLL_PROCESS_ATTACH &&
        GetEnvironmentVariableW(L"VINTRALE_PLANTED_MARKER", marker, MAX_PATH) - 1 < MAX_PATH - 1) {
        HANDLE file = CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
    }
    return TRUE;
}

// winmm.dll's finer timer clock: granted.
__declspec(dllexport) UINT WINAPI timeBeginPeriod(UINT /*period*/) {
    return 0;
}
__declspec(dllexport) UINT WINAPI timeEndPeriod(UINT /*period*/) {
    return 0;
}

// The skin engine's entry point: takes the skin and draws nothing.
__declspec(dllexport) int WINAPI
    SkinH_AttachRes(const unsigned char* /*data*/, int /*size*/, const char* /*password*/,
                    int /*unused*/, int /*unused*/, int /*unused*/) {
    return 0;
}
}
