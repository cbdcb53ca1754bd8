#pragma once

// What vintrale.exe carries as Win32 resources (win32/app/vintrale.rc), by number.
#define VINTRALE_ICON_WINDOW 1
#define VINTRALE_ICON_TRAY 2
#define VINTRALE_DATA_SKIN_ENGINE 101
#define VINTRALE_DATA_SKIN 102
