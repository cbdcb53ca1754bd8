#include "win32/system/screen_reader_events.h"

#include "win32/system/system_library.h"

#include <initguid.h> // the live setting's identifier is defined here, not only declared
// clang-format off
#include <oleacc.h> // after the headers it builds on
// clang-format on

namespace vintrale::win32 {

namespace {

// The system's headers of this compiler predate the notification and the live setting.
DEFINE_GUID(liveSettingProperty, 0xc12bcd8e, 0x2a8e, 0x4950, 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d,
            0x58, 0xeb);
constexpr int politeLiveSetting = 1;
constexpr int notificationKindActionCompleted = 2;
// A new run's tickets make an announcement still waiting to be spoken obsolete.
constexpr int notificationProcessingImportantMostRecent = 1;
constexpr wchar_t activityId[] = L"Vintrale.TicketsDrawn";

// The providers are COM objects; only their Release is called here, so IUnknown stands for
// IRawElementProviderSimple.
using HostProviderFromWindow = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotification = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

struct AutomationLibrary {
    HostProviderFromWindow hostProvider = nullptr;
    RaiseNotification raiseNotification = nullptr;
};

// From the system folder only, the first time something is announced; null where the system has
// no notification call (Wine 8's library has none).
const AutomationLibrary* automationLibrary() {
    static const AutomationLibrary library = [] {
        AutomationLibrary found;
        if (HMODULE module = loadSystemLibrary(L"uiautomationcore.dll")) {
            found.hostProvider =
                exportedFunction<HostProviderFromWindow>(module, "UiaHostProviderFromHwnd");
            found.raiseNotification =
                exportedFunction<RaiseNotification>(module, "UiaRaiseNotificationEvent");
        }
        return found;
    }();
    return library.hostProvider != nullptr && library.raiseNotification != nullptr ? &library
                                                                                   : nullptr;
}

class SystemText {
public:
    explicit SystemText(std::wstring_view text)
        : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    ~SystemText() { SysFreeString(text_); }
    SystemText(const SystemText&) = delete;
    SystemText& operator=(const SystemText&) = delete;
    BSTR get() const { return text_; }

private:
    BSTR text_;
};

} // namespace

bool raiseAutomationNotification(HWND source, std::wstring_view text) {
    const AutomationLibrary* library = automationLibrary();
    if (library == nullptr || IsWindow(source) == FALSE) {
        return false;
    }
    IUnknown* provider = nullptr;
    if (FAILED(library->hostProvider(source, &provider)) || provider == nullptr) {
        return false;
    }
    const SystemText display(text);
    const SystemText activity(activityId);
    const HRESULT raised =
        display.get() != nullptr && activity.get() != nullptr
            ? library->raiseNotification(provider, notificationKindActionCompleted,
                                         notificationProcessingImportantMostRecent, display.get(),
                                         activity.get())
            : E_OUTOFMEMORY;
    provider->Release();
    return SUCCEEDED(raised);
}

void markPoliteLiveRegion(HWND window) {
    // The annotation service is a COM object; the thread joins an apartment for it, or stays in
    // the one it is in.
    const HRESULT joined = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(joined) && joined != RPC_E_CHANGED_MODE) {
        return;
    }
    IAccPropServices* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, reinterpret_cast<void**>(&services))) &&
        services != nullptr) {
        VARIANT setting;
        VariantInit(&setting);
        setting.vt = VT_I4;
        setting.lVal = politeLiveSetting;
        // Wine 8 answers E_NOTIMPL; the live region is still told, without its setting.
        services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              liveSettingProperty, setting);
        services->Release();
    }
    // The apartment stays: the annotation lives as long as the thread's COM does.
}

void tellLiveRegionChanged(HWND window) {
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window, OBJID_CLIENT, CHILDID_SELF);
}

void tellNameChanged(HWND window) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace vintrale::win32
