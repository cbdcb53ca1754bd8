#pragma once

#include "tests/win32/window_support/message_pump.h"

#include <string>
#include <vector>
#include <windows.h>
// clang-format off
#include <oleacc.h> // after the header it builds on
// clang-format on

namespace vintrale::win32::testing {

// What a screen reader is told by this process, as a reader's hook gets it: the name change,
// value change and live-region events, each with the name the object has when it comes.
class WinEventRecorder {
public:
    struct Told {
        DWORD event = 0;
        HWND window = nullptr;
        std::wstring name;
    };

    WinEventRecorder() {
        recorder() = this;
        mark_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        hook_ = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                &WinEventRecorder::record, GetCurrentProcessId(), 0,
                                WINEVENT_OUTOFCONTEXT);
    }
    ~WinEventRecorder() {
        UnhookWinEvent(hook_);
        DestroyWindow(mark_);
        recorder() = nullptr;
    }
    WinEventRecorder(const WinEventRecorder&) = delete;
    WinEventRecorder& operator=(const WinEventRecorder&) = delete;

    bool hooked() const { return hook_ != nullptr && mark_ != nullptr; }

    // Everything told before now, once it has all come: the events reach the hook in order, so
    // a mark told last ends them.
    std::vector<Told> toldUntilNow() {
        const HWND mark = mark_;
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, mark, OBJID_CLIENT, CHILDID_SELF);
        const bool marked = pumpUntil([&] {
            return !told_.empty() && told_.back().window == mark &&
                   told_.back().event == EVENT_OBJECT_VALUECHANGE;
        });
        std::vector<Told> before = std::move(told_);
        told_.clear();
        if (marked) {
            before.pop_back();
        }
        return before;
    }

private:
    static WinEventRecorder*& recorder() {
        static WinEventRecorder* current = nullptr;
        return current;
    }

    static void CALLBACK record(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object,
                                LONG child, DWORD /*thread*/, DWORD /*time*/) {
        if (recorder() == nullptr || object != OBJID_CLIENT) {
            return;
        }
        Told told{event, window, {}};
        IAccessible* accessible = nullptr;
        VARIANT which;
        VariantInit(&which);
        if (event != EVENT_OBJECT_VALUECHANGE &&
            SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                                static_cast<DWORD>(child), &accessible, &which)) &&
            accessible != nullptr) {
            BSTR name = nullptr;
            if (SUCCEEDED(accessible->get_accName(which, &name)) && name != nullptr) {
                told.name.assign(name, SysStringLen(name));
            }
            SysFreeString(name);
            accessible->Release();
        }
        recorder()->told_.push_back(std::move(told));
    }

    HWINEVENTHOOK hook_ = nullptr;
    HWND mark_ = nullptr; // a window of this process, for the last event
    std::vector<Told> told_;
};

} // namespace vintrale::win32::testing
