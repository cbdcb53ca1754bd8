#include "win32/system/described_accessible.h"

#include "win32/system/system_library.h"

#include <atomic>
#include <oleacc.h>
#include <utility>

namespace vintrale::win32 {

namespace {

using CreateStandardObject = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using ResultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);

struct AccessibilityLibrary {
    CreateStandardObject createStandardObject = nullptr;
    ResultFromObject resultFromObject = nullptr;
};

// Loaded the first time a screen reader asks, from the system folder only; null when the system
// has none.
const AccessibilityLibrary* accessibilityLibrary() {
    static const AccessibilityLibrary library = [] {
        AccessibilityLibrary found;
        if (HMODULE module = loadSystemLibrary(L"oleacc.dll")) {
            found.createStandardObject =
                exportedFunction<CreateStandardObject>(module, "CreateStdAccessibleObject");
            found.resultFromObject =
                exportedFunction<ResultFromObject>(module, "LresultFromObject");
        }
        return found;
    }();
    return library.createStandardObject != nullptr && library.resultFromObject != nullptr ? &library
                                                                                          : nullptr;
}

// COM carries the object to the reader's process. The thread joins an apartment the first time a
// reader asks, so a program nobody reads never starts COM; a thread in one already stays there.
bool comReady() {
    thread_local const bool ready = [] {
        const HRESULT joined = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        return SUCCEEDED(joined) || joined == RPC_E_CHANGED_MODE;
    }();
    return ready;
}

bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

HRESULT handOut(const std::wstring& text, BSTR* out) {
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// COM interfaces have no virtual destructor by design: an object ends by its own Release, never
// by a delete through an interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The standard object of a window's client area with a description laid over it: what is not
// described, and anything about a child, the standard object answers.
class DescribedAccessible final : public IAccessible, public IOleWindow {
public:
    DescribedAccessible(HWND window, IAccessible* standard, AccessibleDescription description)
        : window_(window), standard_(standard), description_(std::move(description)) {}

    DescribedAccessible(const DescribedAccessible&) = delete;
    DescribedAccessible& operator=(const DescribedAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) ||
            IsEqualIID(id, IID_IAccessible)) {
            *object = static_cast<IAccessible*>(this);
        } else if (IsEqualIID(id, IID_IOleWindow)) {
            *object = static_cast<IOleWindow*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // IDispatch: readers call the methods themselves; there is no type library to invoke by.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT /*index*/, LCID /*locale*/,
                                          ITypeInfo** /*info*/) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID /*unused*/, LPOLESTR* /*names*/, UINT /*count*/,
                                            LCID /*locale*/, DISPID* /*ids*/) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID /*member*/, REFIID /*unused*/, LCID /*locale*/,
                                     WORD /*flags*/, DISPPARAMS* /*arguments*/, VARIANT* /*result*/,
                                     EXCEPINFO* /*exception*/, UINT* /*badArgument*/) override {
        return E_NOTIMPL;
    }

    // IAccessible: what is described.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (name == nullptr) {
            return E_POINTER;
        }
        if (isSelf(child) && !description_.name.empty()) {
            return handOut(description_.name, name);
        }
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (role == nullptr) {
            return E_POINTER;
        }
        if (isSelf(child) && description_.role != 0) {
            VariantInit(role);
            role->vt = VT_I4;
            role->lVal = description_.role;
            return S_OK;
        }
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (value == nullptr) {
            return E_POINTER;
        }
        if (isSelf(child) && description_.valueIsWindowText) {
            *value = nullptr;
            if (IsWindow(window_) == FALSE) {
                return RPC_E_DISCONNECTED; // the control is gone; the reader still holds this
            }
            return handOut(windowText(window_), value);
        }
        return standard_->get_accValue(child, value);
    }

    // IAccessible: the rest, as the standard object has it.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
        return standard_->get_accHelp(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return standard_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override {
        return standard_->accSelect(how, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    // Nothing is set from outside: the controls change by their own keys and the program.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT /*child*/, BSTR /*name*/) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT /*child*/, BSTR /*value*/) override {
        return E_NOTIMPL;
    }

    // IOleWindow: the window a reader finds this object from.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (window == nullptr) {
            return E_POINTER;
        }
        *window = window_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL /*enter*/) override { return E_NOTIMPL; }

private:
    ~DescribedAccessible() { standard_->Release(); }

    HWND window_;
    IAccessible* standard_; // one reference of ours
    AccessibleDescription description_;
    std::atomic<ULONG> references_{1};
};

#pragma GCC diagnostic pop

} // namespace

std::optional<LRESULT> describedClientObject(HWND window, WPARAM wParam, LPARAM lParam,
                                             const AccessibleDescription& description) {
    // The object's number comes as a DWORD, whatever the width of lParam.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) {
        return std::nullopt;
    }
    const AccessibilityLibrary* library = accessibilityLibrary();
    if (library == nullptr || !comReady()) {
        return std::nullopt;
    }
    IAccessible* standard = nullptr;
    if (FAILED(library->createStandardObject(window, OBJID_CLIENT, IID_IAccessible,
                                             reinterpret_cast<void**>(&standard))) ||
        standard == nullptr) {
        return std::nullopt;
    }
    auto* described = new DescribedAccessible(window, standard, description);
    const LRESULT result =
        library->resultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(described));
    // The result holds a reference of its own until the reader takes the object.
    described->Release();
    if (result < 0) {
        return std::nullopt; // not handed over: the standard object is better than none
    }
    return result;
}

void tellValueChanged(HWND window) {
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace vintrale::win32
