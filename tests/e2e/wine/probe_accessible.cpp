// What a screen reader finds of the program's windows: the probe's accessible and listen commands.

#include "tests/e2e/wine/probe_accessible.h"

#include "tests/e2e/wine/probe_window.h"
#include "tests/win32/window_support/accessible_reading.h"
#include "win32/system/wide_text.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace vintrale::win32::probe {

namespace {

using win32::testing::AccessibleReading;
using win32::testing::readAsAReaderDoes;

// A text on one line of the listing, every character kept.
std::string escaped(const std::wstring& text) {
    // The backslash is doubled as well, so every escape reads back one way only: a name with a
    // real tab between a and b prints as a\tb, while a name holding a backslash then t prints as
    // a\\tb.
    std::wstring out;
    for (const wchar_t c : text) {
        switch (c) {
        case L'\\':
            out += L"\\\\";
            break;
        case L'\t':
            out += L"\\t";
            break;
        case L'\r':
            out += L"\\r";
            break;
        case L'\n':
            out += L"\\n";
            break;
        default:
            out += c;
        }
    }
    // Escaping works on the wide text and converts to UTF-8 only at the end.
    return utf8Text(out);
}

std::string accessibleLine(HWND child) {
    wchar_t className[256] = {};
    GetClassNameW(child, className, 256);
    // Class and control id come first, so even a child without an accessible object gets a line
    // naming it.
    std::string line = utf8Text(className) + "\t" + std::to_string(GetDlgCtrlID(child));
    IAccessible* object = nullptr;
    const HRESULT found =
        AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&object));
    // On failure the line ends in "none" and the HRESULT in hexadecimal, then a newline, in place
    // of role, state, name and value.
    if (FAILED(found) || object == nullptr) {
        char failure[40];
        std::snprintf(failure, sizeof failure, "\tnone %lx\n", static_cast<unsigned long>(found));
        return line + failure;
    }
    const AccessibleReading read = readAsAReaderDoes(object);
    char numbers[40];
    std::snprintf(numbers, sizeof numbers, "\t%lx\t%lx", static_cast<unsigned long>(read.role),
                  static_cast<unsigned long>(read.state));
    line += numbers;
    line += "\t" + escaped(read.name);
    line += "\t" + escaped(read.value);
    // The reference AccessibleObjectFromWindow handed over is released only after the reading is
    // done and role and state are formatted.
    object->Release();
    return line + "\n";
}

// The name a reader reads of the object an event names, when it comes.
std::string nameOfEventObject(HWND window, LONG object, LONG child) {
    IAccessible* accessible = nullptr;
    // Receives the child id the event names; it is passed back unchanged to get_accName.
    VARIANT which;
    VariantInit(&which);
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                         static_cast<DWORD>(child), &accessible, &which)) ||
        accessible == nullptr) {
        return "(none)";
    }
    BSTR name = nullptr;
    const HRESULT read = accessible->get_accName(which, &name);
    // The length comes from SysStringLen, so characters after an embedded null are kept; a null
    // BSTR gives an empty name.
    std::wstring text = name != nullptr ? std::wstring(name, SysStringLen(name)) : L"";
    SysFreeString(name);
    VariantClear(&which);
    accessible->Release();
    // A failed read prints "(none)", the same as a missing object.
    return SUCCEEDED(read) ? escaped(text) : "(none)";
}

void CALLBACK printEvent(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object, LONG child,
                         DWORD /*thread*/, DWORD /*time*/) {
    // Only events about a window's own client area are printed; events about its other parts or
    // about child elements inside it are dropped.
    if (object != OBJID_CLIENT || child != CHILDID_SELF) {
        return;
    }
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    switch (event) {
    case EVENT_OBJECT_VALUECHANGE:
        print("valuechange " + utf8Text(className) + "\n");
        break;
    case EVENT_OBJECT_NAMECHANGE:
        print("namechange " + utf8Text(className) + "\t" +
              nameOfEventObject(window, object, child) + "\n");
        break;
    case EVENT_OBJECT_LIVEREGIONCHANGED:
        print("liveregion " + utf8Text(className) + "\t" +
              nameOfEventObject(window, object, child) + "\n");
        break;
    // Other events the hook's range lets through print nothing and skip the flush.
    default:
        return;
    }
    // Flushed per event, so a test reading the pipe sees each line as it happens.
    std::fflush(stdout);
}

} // namespace

int listAccessible(const std::wstring& caption) {
    HWND window = findWindow(caption);
    if (window == nullptr) {
        return 1;
    }
    // The accessibility calls need COM on this thread; CoUninitialize below pairs with it.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::vector<HWND> children;
    // The children are gathered first through the LPARAM and read afterwards, outside the
    // enumeration callback.
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    for (HWND child : children) {
        print(accessibleLine(child));
    }
    CoUninitialize();
    return 0;
}

// The events come as messages to this thread; another one waits for the end of the input.
int listenForChanges(const std::wstring& caption) {
    HWND window = findWindow(caption);
    DWORD process = 0;
    if (window == nullptr || GetWindowThreadProcessId(window, &process) == 0) {
        return 1;
    }
    // The hook covers every event id from name change up to live-region change, only from the
    // window's process, and runs printEvent on this thread through its message loop.
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED,
                                         nullptr, printEvent, process, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr) {
        return 1;
    }
    MSG message;
    // Peeking creates this thread's message queue, so the WM_QUIT the input thread posts has a
    // queue to land in.
    PeekMessageW(&message, nullptr, WM_USER, WM_USER,
                 PM_NOREMOVE); // the queue the end is posted to
    const DWORD listener = GetCurrentThreadId();
    // The listener's thread id travels to the new thread as its pointer argument.
    HANDLE inputEnd = CreateThread(
        nullptr, 0,
        [](void* thread) -> DWORD {
            while (std::getchar() != EOF) {
            }
            PostThreadMessageW(static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(thread)),
                               WM_QUIT, 0, 0);
            return 0;
        },
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(listener)), 0, nullptr);
    // "ready" comes only once the hook and the queue exist, so no event after it is missed.
    print("ready\n");
    std::fflush(stdout);
    // GetMessageW returns 0 for WM_QUIT and -1 on error; either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    if (inputEnd != nullptr) {
        CloseHandle(inputEnd);
    }
    return 0;
}

} // namespace vintrale::win32::probe
