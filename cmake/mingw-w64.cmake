# Cross-building the Win32 front end on Debian with mingw-w64 (the posix thread model, so that
# std::thread and std::mutex work). The result is a static Windows executable; tests run it under
# Wine through CMAKE_CROSSCOMPILING_EMULATOR, set by the windows preset.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VINTRALE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VINTRALE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VINTRALE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VINTRALE_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VINTRALE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
