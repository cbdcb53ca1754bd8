// What the program's process holds, counted where Wine keeps it, and a storm of messages at its
// windows.
//
// Under Wine GetGuiResources answers 0 for GDI and USER objects and GetProcessHandleCount 0,
// whatever a process holds. What does show them, from another process of the prefix:
// - GDI objects: Wine keeps each process's GDI handle table in the process and publishes its
//   address in the process's PEB (GdiSharedHandleTable), as Windows does; an entry in use has a
//   type. Read with ReadProcessMemory. An icon holds two bitmaps, so a leaked icon shows here.
// - Handles: NtQuerySystemInformation(SystemHandleInformation) lists every handle of every
//   process with its owner, from the wineserver.
// - Windows (the USER objects another process can see): the process's top-level windows, their
//   children and its message-only windows.

#include "tests/e2e/wine/probe_process.h"

#include "tests/e2e/wine/probe_window.h"

#include <cstdint>
#include <cwchar>
#include <random>
#include <vector>
#include <windows.h>
#include <winternl.h>

namespace vintrale::win32::probe {

namespace {

constexpr const wchar_t* mainWindowClass = L"VintraleMainWindow";

// One entry of the GDI handle table, as Windows and Wine lay it out on 64 bits.
struct GdiTableEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t user;
};
constexpr std::size_t gdiTableEntries = 0x10000;
// Where the PEB holds the table's address, on 64 bits.
constexpr std::size_t pebGdiTableOffset = 0xF8;

struct SystemHandleEntry {
    USHORT process;
    USHORT creatorBackTrace;
    UCHAR objectType;
    UCHAR attributes;
    USHORT handle;
    PVOID object;
    ULONG access;
};
struct SystemHandles {
    ULONG count;
    SystemHandleEntry handles[1];
};
constexpr ULONG systemHandleInformation = 16;
constexpr NTSTATUS lengthMismatch = static_cast<NTSTATUS>(0xC0000004);

template <typename Function> Function ntdllFunction(const char* name) {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name);
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

int gdiObjectsOf(HANDLE process) {
    using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    static const auto query = ntdllFunction<QueryProcess>("NtQueryInformationProcess");
    PROCESS_BASIC_INFORMATION basic{};
    ULONG length = 0;
    if (query == nullptr ||
        query(process, ProcessBasicInformation, &basic, sizeof(basic), &length) != 0) {
        return -1;
    }
    std::uint64_t table = 0;
    SIZE_T read = 0;
    if (ReadProcessMemory(process,
                          static_cast<const char*>(static_cast<const void*>(basic.PebBaseAddress)) +
                              pebGdiTableOffset,
                          &table, sizeof(table), &read) == FALSE ||
        table == 0) {
        return -1;
    }
    std::vector<GdiTableEntry> entries(gdiTableEntries);
    if (ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                          entries.size() * sizeof(GdiTableEntry), &read) == FALSE) {
        return -1;
    }
    int used = 0;
    for (const GdiTableEntry& entry : entries) {
        used += entry.type != 0 ? 1 : 0;
    }
    return used;
}

int handlesOf(DWORD processId) {
    using QuerySystem = NTSTATUS(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
    static const auto query = ntdllFunction<QuerySystem>("NtQuerySystemInformation");
    if (query == nullptr) {
        return -1;
    }
    std::vector<unsigned char> buffer(1 << 20);
    NTSTATUS status = 0;
    ULONG length = 0;
    while ((status = query(systemHandleInformation, buffer.data(),
                           static_cast<ULONG>(buffer.size()), &length)) == lengthMismatch) {
        buffer.resize(buffer.size() * 2);
    }
    if (status != 0) {
        return -1;
    }
    const auto* handles = reinterpret_cast<const SystemHandles*>(buffer.data());
    int owned = 0;
    for (ULONG index = 0; index < handles->count; ++index) {
        owned += handles->handles[index].process == static_cast<USHORT>(processId) ? 1 : 0;
    }
    return owned;
}

struct WindowsOf {
    DWORD process;
    std::vector<HWND> found;
};

BOOL CALLBACK collectChild(HWND window, LPARAM into) {
    reinterpret_cast<WindowsOf*>(into)->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK collectTopLevel(HWND window, LPARAM into) {
    auto* windows = reinterpret_cast<WindowsOf*>(into);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == windows->process) {
        windows->found.push_back(window);
        EnumChildWindows(window, collectChild, into);
    }
    return TRUE;
}

// Every window of the process: top-level ones with their children, and message-only ones.
std::vector<HWND> windowsOf(DWORD process) {
    WindowsOf windows{process, {}};
    EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&windows));
    for (HWND messageOnly = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr);
         messageOnly != nullptr;
         messageOnly = FindWindowExW(HWND_MESSAGE, messageOnly, nullptr, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(messageOnly, &owner);
        if (owner == process) {
            windows.found.push_back(messageOnly);
        }
    }
    return windows.found;
}

DWORD programProcess() {
    HWND main = FindWindowW(mainWindowClass, nullptr);
    DWORD process = 0;
    if (main != nullptr) {
        GetWindowThreadProcessId(main, &process);
    }
    return process;
}

// Messages that carry no pointer, and that neither act for the player (keys, presses, menu
// commands, the tray icon's clicks) nor end the program or ask it to (a close, the session's
// end, its own queued destruction): a storm of those would test the player's commands, which
// the other cases drive one by one.
constexpr UINT namedMessages[] = {WM_NULL,
                                  WM_MOVE,
                                  WM_SIZE,
                                  WM_ACTIVATE,
                                  WM_SETFOCUS,
                                  WM_KILLFOCUS,
                                  WM_ENABLE,
                                  WM_PAINT,
                                  WM_QUERYOPEN,
                                  WM_ERASEBKGND,
                                  WM_SYSCOLORCHANGE,
                                  WM_SHOWWINDOW,
                                  WM_ACTIVATEAPP,
                                  WM_FONTCHANGE,
                                  WM_TIMECHANGE,
                                  WM_CANCELMODE,
                                  WM_SETCURSOR,
                                  WM_MOUSEACTIVATE,
                                  WM_CHILDACTIVATE,
                                  WM_GETFONT,
                                  WM_GETHOTKEY,
                                  WM_QUERYDRAGICON,
                                  WM_COMPACTING,
                                  WM_GETOBJECT,
                                  WM_INPUTLANGCHANGE,
                                  WM_USERCHANGED,
                                  WM_GETICON,
                                  WM_NCHITTEST,
                                  WM_NCPAINT,
                                  WM_NCACTIVATE,
                                  WM_SYNCPAINT,
                                  WM_TIMER,
                                  WM_VSCROLL,
                                  WM_HSCROLL,
                                  WM_INITMENU,
                                  WM_INITMENUPOPUP,
                                  WM_ENTERIDLE,
                                  WM_CHANGEUISTATE,
                                  WM_UPDATEUISTATE,
                                  WM_QUERYUISTATE,
                                  WM_CTLCOLORMSGBOX,
                                  WM_CTLCOLOREDIT,
                                  WM_CTLCOLORLISTBOX,
                                  WM_CTLCOLORBTN,
                                  WM_CTLCOLORDLG,
                                  WM_CTLCOLORSCROLLBAR,
                                  WM_CTLCOLORSTATIC,
                                  WM_MOUSEHOVER,
                                  WM_MOUSELEAVE,
                                  WM_CAPTURECHANGED,
                                  WM_ENTERSIZEMOVE,
                                  WM_EXITSIZEMOVE,
                                  WM_PRINTCLIENT,
                                  WM_THEMECHANGED,
                                  WM_CLIPBOARDUPDATE,
                                  WM_DPICHANGED_BEFOREPARENT,
                                  WM_DPICHANGED_AFTERPARENT,
                                  EM_GETSEL,
                                  EM_SETSEL,
                                  EM_SCROLL,
                                  EM_LINESCROLL,
                                  EM_SCROLLCARET,
                                  EM_GETMODIFY,
                                  EM_GETLINECOUNT,
                                  EM_LINEINDEX,
                                  EM_LINELENGTH,
                                  EM_GETFIRSTVISIBLELINE,
                                  EM_GETLIMITTEXT,
                                  EM_POSFROMCHAR,
                                  EM_CHARFROMPOS,
                                  EM_LINEFROMCHAR,
                                  EM_CANUNDO,
                                  BM_GETCHECK,
                                  BM_GETSTATE,
                                  BM_SETSTATE,
                                  WM_APP + 1,
                                  WM_APP + 101};

struct Storm {
    std::mt19937_64 random;

    std::uint64_t any() { return random(); }
    std::uint64_t below(std::uint64_t bound) { return random() % bound; }

    UINT message() {
        switch (below(4)) {
        case 0:
            return static_cast<UINT>(WM_USER + below(WM_APP - WM_USER)); // no control's own
        case 1:
            return static_cast<UINT>(WM_APP + 200 + below(0xC000 - WM_APP - 200));
        case 2:
            return static_cast<UINT>(0xC000 + below(0x4000)); // registered ones
        default:
            return namedMessages[below(std::size(namedMessages))];
        }
    }

    // Mostly the values that find edges, now and then anything at all.
    std::uint64_t parameter() {
        static constexpr std::uint64_t edges[] = {0,
                                                  1,
                                                  2,
                                                  0xFFFF,
                                                  0x7FFF,
                                                  0x8000,
                                                  0x7FFFFFFF,
                                                  0x80000000,
                                                  0xFFFFFFFF,
                                                  ~0ULL,
                                                  static_cast<std::uint64_t>(-4),
                                                  static_cast<std::uint64_t>(-1000),
                                                  96,
                                                  480};
        return below(3) == 0 ? any() : edges[below(std::size(edges))];
    }
};

enum class Answer { answered, refused, timedOut };

// Refused: the system would not carry the message to another process (Wine declines some it
// cannot tell to be free of pointers); timed out: the window did not answer within 5 s.
Answer send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SetLastError(0);
    if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 5000, &result) != 0) {
        return Answer::answered;
    }
    return GetLastError() == ERROR_TIMEOUT ? Answer::timedOut : Answer::refused;
}

} // namespace

int printObjectCounts() {
    const DWORD process = programProcess();
    if (process == 0) {
        return 1;
    }
    HANDLE opened = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process);
    const int gdi = opened != nullptr ? gdiObjectsOf(opened) : -1;
    if (opened != nullptr) {
        CloseHandle(opened);
    }
    print("gdi " + std::to_string(gdi) + " handles " + std::to_string(handlesOf(process)) +
          " windows " + std::to_string(windowsOf(process).size()) + "\n");
    return 0;
}

int stormWithMessages(const std::wstring& countAndSeed) {
    unsigned long long count = 0;
    unsigned long long seed = 1;
    if (std::swscanf(countAndSeed.c_str(), L"%llu,%llu", &count, &seed) < 1) {
        return 2;
    }
    const DWORD process = programProcess();
    const std::vector<HWND> windows = process != 0 ? windowsOf(process) : std::vector<HWND>{};
    if (windows.empty()) {
        return 1;
    }
    Storm storm{std::mt19937_64(seed)};
    unsigned long long tally[3] = {};
    for (unsigned long long sent = 0; sent < count; ++sent) {
        HWND window = windows[storm.below(windows.size())];
        const UINT message = storm.message();
        const auto wParam = static_cast<WPARAM>(storm.parameter());
        // A timer message's lParam is the address of a procedure to call.
        const auto lParam =
            message == WM_TIMER ? LPARAM{0} : static_cast<LPARAM>(storm.parameter());
        ++tally[static_cast<int>(send(window, message, wParam, lParam))];
    }
    std::size_t alive = 0;
    for (HWND window : windows) {
        alive += send(window, WM_NULL, 0, 0) == Answer::answered ? 1 : 0;
    }
    print("sent " + std::to_string(count) + " windows " + std::to_string(windows.size()) +
          " answered " + std::to_string(tally[0]) + " refused " + std::to_string(tally[1]) +
          " timedout " + std::to_string(tally[2]) + " alive " + std::to_string(alive) + "\n");
    return 0;
}

} // namespace vintrale::win32::probe
