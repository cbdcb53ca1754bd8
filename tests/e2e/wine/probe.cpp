// What the end-to-end tests ask of Windows itself, from inside the program's Wine prefix: the
// window's own idea of its frame and client area (X sees only the client area), the texts of its
// controls, a file's attributes (the hidden one has no trace on the Linux side), and a program's
// whole exit code (Wine hands Linux only its low 8 bits, so -1 and 255 look alike there).
//
//   probe window CAPTION       "left top right bottom client_width client_height screen_w screen_h"
//   probe controls CAPTION     one line per child window:
//                              "class<TAB>id<TAB>text<TAB>left top right bottom" (screen)
//   probe active -             "caption<TAB>class<TAB>text": the foreground window, and the class
//                              and text of the window with the keyboard focus in its thread
//                              (where a key goes now)
//   probe attributes PATH      the attributes in hexadecimal; status 1 when there is no entry
//   probe toplevels CLASS      one line per top-level window of that class (any, for "*"):
//                              "class<TAB>visible<TAB>left top right bottom<TAB>caption"
//   probe launch PATH          starts the program, waits for its end and prints
//                              "exit code N", N the unsigned code GetExitCodeProcess gives
//   probe send CAPTION MESSAGE [WPARAM [LPARAM]]
//                              sends the message (numbers, 0x for hexadecimal) to the window
//                              and prints "result N" once the window has answered
//   probe layout CAPTION       as a program aware of every monitor's dpi sees it: first
//                              "dpi D outer W H client W H" for the window, then one line per
//                              child: "id<TAB>class<TAB>style<TAB>left top right bottom<TAB>
//                              client_w client_h<TAB>text_w text_h<TAB>text", the place in
//                              the window's client area, the style in hexadecimal, the text's
//                              extent in the child's own font
//   probe accessible CAPTION   one line per child window, as a screen reader finds it
//                              (AccessibleObjectFromWindow on its client area):
//                              "class<TAB>id<TAB>role<TAB>state<TAB>name<TAB>value", role and
//                              state in hexadecimal, name and value with "\", tab, CR and LF
//                              written as \\, \t, \r and \n; "class<TAB>id<TAB>none HRESULT"
//                              when no object is found (probe_accessible.cpp)
//   probe listen CAPTION       prints "ready", then "valuechange CLASS" for each value change
//                              the window's process tells screen readers of (the client area
//                              of a window of that class), "namechange CLASS<TAB>name" for each
//                              name change and "liveregion CLASS<TAB>name" for each live-region
//                              change, the name as read when the event came, escaped as above;
//                              until its standard input ends
//   probe desktop WIDTHxHEIGHT starts the prefix's desktop, waits until Windows has the primary
//                              screen at that size, prints "ready", and keeps the desktop up
//                              until its standard input ends
//   probe version PATH         the file's version resource as Windows reads it (probe_package.cpp)
//   probe values KEY           the values of a registry key, HKLM\... or HKCU\...
//   probe objects -            the GDI objects, handles and windows of the program's process
//   probe storm COUNT[,SEED]   random messages without pointers at the program's windows
//                              (probe_process.cpp)
//
// Status 1 when the window, file or program is not there, 2 on a wrong command line. Output is
// UTF-8.
#include "tests/e2e/wine/probe_accessible.h"
#include "tests/e2e/wine/probe_package.h"
#include "tests/e2e/wine/probe_process.h"
#include "tests/e2e/wine/probe_window.h"
#include "win32/system/wide_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace {

using vintrale::win32::utf8Text;
using vintrale::win32::probe::findWindow;
using vintrale::win32::probe::print;
using vintrale::win32::probe::windowText;

int describeWindow(const std::wstring& caption) {
    HWND window = findWindow(caption);
    if (window == nullptr) {
        return 1;
    }
    RECT frame{};
    RECT client{};
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    print(std::to_string(frame.left) + " " + std::to_string(frame.top) + " " +
          std::to_string(frame.right) + " " + std::to_string(frame.bottom) + " " +
          std::to_string(client.right) + " " + std::to_string(client.bottom) + " " +
          std::to_string(GetSystemMetrics(SM_CXSCREEN)) + " " +
          std::to_string(GetSystemMetrics(SM_CYSCREEN)) + "\n");
    return 0;
}

int listControls(const std::wstring& caption) {
    HWND window = findWindow(caption);
    if (window == nullptr) {
        return 1;
    }
    EnumChildWindows(
        window,
        [](HWND child, LPARAM) -> BOOL {
            wchar_t className[256] = {};
            GetClassNameW(child, className, 256);
            std::wstring text = windowText(child);
            for (wchar_t& c : text) {
                if (c == L'\t' || c == L'\r' || c == L'\n') {
                    c = L' ';
                }
            }
            RECT place{};
            GetWindowRect(child, &place);
            print(utf8Text(className) + "\t" + std::to_string(GetDlgCtrlID(child)) + "\t" +
                  utf8Text(text) + "\t" + std::to_string(place.left) + " " +
                  std::to_string(place.top) + " " + std::to_string(place.right) + " " +
                  std::to_string(place.bottom) + "\n");
            return TRUE;
        },
        0);
    return 0;
}

// Windows gives an unaware program the lengths of a dpi-aware window scaled to 96 dpi; the layout
// is read at the window's own.
void seeEveryDpiAsItIs() {
    using SetContext = HANDLE(WINAPI*)(HANDLE);
    HMODULE user = GetModuleHandleW(L"user32.dll");
    const auto set = reinterpret_cast<SetContext>(reinterpret_cast<void (*)()>(
        user != nullptr ? GetProcAddress(user, "SetThreadDpiAwarenessContext") : nullptr));
    if (set != nullptr) {
        set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4))); // per monitor, version 2
    }
}

int windowDpi(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    HMODULE user = GetModuleHandleW(L"user32.dll");
    const auto forWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void (*)()>(
        user != nullptr ? GetProcAddress(user, "GetDpiForWindow") : nullptr));
    return forWindow != nullptr ? static_cast<int>(forWindow(window)) : 0;
}

// The font a control draws its text in. A font is the program's own object, which another process
// may not read; then the system's message font at the window's dpi stands in, the font the window
// gives its controls.
LOGFONTW fontOf(HWND control) {
    LOGFONTW font{};
    auto* const own = reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (own != nullptr && GetObjectW(own, sizeof font, &font) == sizeof font) {
        return font;
    }
    using ParametersForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    HMODULE user = GetModuleHandleW(L"user32.dll");
    const auto forDpi = reinterpret_cast<ParametersForDpi>(reinterpret_cast<void (*)()>(
        user != nullptr ? GetProcAddress(user, "SystemParametersInfoForDpi") : nullptr));
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (forDpi != nullptr && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                    static_cast<UINT>(windowDpi(control))) != FALSE) {
        font = metrics.lfMessageFont;
    }
    return font;
}

SIZE textExtent(HWND control, const std::wstring& text) {
    SIZE extent{};
    const LOGFONTW logFont = fontOf(control);
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontIndirectW(&logFont);
    const HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return extent;
}

int describeLayout(const std::wstring& caption) {
    seeEveryDpiAsItIs();
    HWND window = findWindow(caption);
    if (window == nullptr) {
        return 1;
    }
    RECT frame{};
    RECT client{};
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    print("dpi " + std::to_string(windowDpi(window)) + " outer " +
          std::to_string(frame.right - frame.left) + " " +
          std::to_string(frame.bottom - frame.top) + " client " + std::to_string(client.right) +
          " " + std::to_string(client.bottom) + "\n");
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            HWND main = reinterpret_cast<HWND>(data);
            wchar_t className[256] = {};
            GetClassNameW(child, className, 256);
            const std::wstring text = windowText(child);
            RECT place{};
            GetWindowRect(child, &place);
            MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&place), 2);
            RECT inside{};
            GetClientRect(child, &inside);
            const SIZE extent = textExtent(child, text);
            char style[16];
            std::snprintf(style, sizeof style, "%lx",
                          static_cast<unsigned long>(GetWindowLongPtrW(child, GWL_STYLE)));
            print(std::to_string(GetDlgCtrlID(child)) + "\t" + utf8Text(className) + "\t" + style +
                  "\t" + std::to_string(place.left) + " " + std::to_string(place.top) + " " +
                  std::to_string(place.right) + " " + std::to_string(place.bottom) + "\t" +
                  std::to_string(inside.right) + " " + std::to_string(inside.bottom) + "\t" +
                  std::to_string(extent.cx) + " " + std::to_string(extent.cy) + "\t" +
                  utf8Text(text) + "\n");
            return TRUE;
        },
        reinterpret_cast<LPARAM>(window));
    return 0;
}

int listTopLevels(const std::wstring& wantedClass) {
    struct Search {
        const std::wstring* wantedClass;
        std::string lines;
    } search{&wantedClass, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* found = reinterpret_cast<Search*>(data);
            wchar_t className[256] = {};
            GetClassNameW(window, className, 256);
            if (*found->wantedClass != L"*" && *found->wantedClass != className) {
                return TRUE;
            }
            RECT frame{};
            GetWindowRect(window, &frame);
            found->lines += utf8Text(className) + "\t" +
                            (IsWindowVisible(window) != FALSE ? "1" : "0") + "\t" +
                            std::to_string(frame.left) + " " + std::to_string(frame.top) + " " +
                            std::to_string(frame.right) + " " + std::to_string(frame.bottom) +
                            "\t" + utf8Text(windowText(window)) + "\n";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    print(search.lines);
    return 0;
}

int describeActive() {
    HWND foreground = GetForegroundWindow();
    if (foreground == nullptr) {
        return 1;
    }
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &thread);
    wchar_t className[256] = {};
    std::wstring focusText;
    if (thread.hwndFocus != nullptr) {
        GetClassNameW(thread.hwndFocus, className, 256);
        focusText = windowText(thread.hwndFocus);
    }
    print(utf8Text(windowText(foreground)) + "\t" + utf8Text(className) + "\t" +
          utf8Text(focusText) + "\n");
    return 0;
}

int fileAttributes(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return 1;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%lx\n", static_cast<unsigned long>(attributes));
    print(text);
    return 0;
}

// Its own status is the launcher's, not the program's: Wine would cut the program's to 8 bits.
int launch(const std::wstring& path) {
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Wine answers ERROR_INTERNAL_ERROR when the new process died before its start-up was done,
    // before any of the program ran (seen once in a full run on a loaded machine): that start
    // is Wine's to try again, and the program's behaviour is judged only once it runs.
    constexpr int tries = 3;
    for (int attempt = 1;; ++attempt) {
        if (CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           nullptr, &startup, &started) != FALSE) {
            break;
        }
        const DWORD error = GetLastError();
        std::fprintf(stderr, "CreateProcessW failed: %lu\n", error);
        if (error != ERROR_INTERNAL_ERROR || attempt == tries) {
            return 1;
        }
    }
    CloseHandle(started.hThread);
    DWORD code = 0;
    const bool ended = WaitForSingleObject(started.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(started.hProcess, &code) != FALSE;
    CloseHandle(started.hProcess);
    if (!ended) {
        return 1;
    }
    print("exit code " + std::to_string(code) + "\n");
    return 0;
}

std::uintptr_t number(const wchar_t* text) {
    return static_cast<std::uintptr_t>(std::wcstoull(text, nullptr, 0));
}

int sendMessage(const std::wstring& caption, int argc, wchar_t** argv) {
    HWND window = findWindow(caption);
    if (window == nullptr) {
        return 1;
    }
    const auto message = static_cast<UINT>(number(argv[0]));
    const WPARAM wParam = argc > 1 ? number(argv[1]) : 0;
    const auto lParam = static_cast<LPARAM>(argc > 2 ? number(argv[2]) : 0);
    const LRESULT result = SendMessageW(window, message, wParam, lParam);
    print("result " + std::to_string(result) + "\n");
    return 0;
}

// A prefix made without a display holds Wine's default screen, and the first desktop started on a
// display writes that display's screen into it; a program that starts meanwhile may read the old
// screen, or none while it is being written, and then Wine never maps its window. Held up, the
// desktop is written once, before any program of a test starts.
int holdDesktop(const std::wstring& size) {
    int width = 0;
    int height = 0;
    if (std::swscanf(size.c_str(), L"%dx%d", &width, &height) != 2) {
        return 2;
    }
    GetDesktopWindow();
    while (GetSystemMetrics(SM_CXSCREEN) != width || GetSystemMetrics(SM_CYSCREEN) != height) {
        Sleep(20);
    }
    print("ready\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc >= 4 && argc <= 6 && std::wstring_view(argv[1]) == L"send") {
        const int status = sendMessage(argv[2], argc - 3, argv + 3);
        std::fflush(stdout);
        return status;
    }
    if (argc != 3) {
        return 2;
    }
    const std::wstring_view command = argv[1];
    int status = 2;
    if (command == L"launch") {
        status = launch(argv[2]);
    } else if (command == L"window") {
        status = describeWindow(argv[2]);
    } else if (command == L"layout") {
        status = describeLayout(argv[2]);
    } else if (command == L"controls") {
        status = listControls(argv[2]);
    } else if (command == L"toplevels") {
        status = listTopLevels(argv[2]);
    } else if (command == L"active") {
        status = describeActive();
    } else if (command == L"attributes") {
        status = fileAttributes(argv[2]);
    } else if (command == L"accessible") {
        status = vintrale::win32::probe::listAccessible(argv[2]);
    } else if (command == L"listen") {
        status = vintrale::win32::probe::listenForChanges(argv[2]);
    } else if (command == L"desktop") {
        status = holdDesktop(argv[2]);
    } else if (command == L"version") {
        status = vintrale::win32::probe::printVersionInfo(argv[2]);
    } else if (command == L"values") {
        status = vintrale::win32::probe::printRegistryValues(argv[2]);
    } else if (command == L"objects") {
        status = vintrale::win32::probe::printObjectCounts();
    } else if (command == L"storm") {
        status = vintrale::win32::probe::stormWithMessages(argv[2]);
    }
    std::fflush(stdout);
    return status;
}
