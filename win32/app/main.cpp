#include "handlers/handlers.h"
#include "win32/system/system_layer_win32.h"
#include "win32/window/window_layer_win32.h"

#include <windows.h>

namespace {

LRESULT CALLBACK mainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

// A first cut: the handlers over both layers, and a bare window.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    vintrale::Win32SystemLayer system;
    vintrale::Win32WindowLayer windowLayer;
    vintrale::Handlers handlers(windowLayer, system, vintrale::ProgramLocation{});

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = mainWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"VintraleMainWindow";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"",
                                  WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 384, 303, nullptr, nullptr, instance, nullptr);
    windowLayer.attach(window);
    handlers.onMainWindowCreated();
    ShowWindow(window, SW_SHOW);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    handlers.exitCleanup();
    return 0;
}
