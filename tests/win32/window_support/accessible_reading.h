#pragma once

#include <string>
#include <windows.h>
// clang-format off
#include <oleacc.h> // after the header it builds on
// clang-format on

namespace vintrale::win32::testing {

// What a screen reader reads of an accessible object itself (not of a child): role, state, name
// and value, as the object answers them.
struct AccessibleReading {
    HRESULT found = E_FAIL; // the role's answer: whether the object answers at all
    long role = 0;
    long state = 0;
    std::wstring name;
    std::wstring value;
};

inline std::wstring takenText(BSTR text) {
    std::wstring kept = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
    SysFreeString(text);
    return kept;
}

inline AccessibleReading readAsAReaderDoes(IAccessible* object) {
    AccessibleReading read;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    VARIANT state;
    VariantInit(&state);
    BSTR name = nullptr;
    BSTR value = nullptr;
    read.found = object->get_accRole(self, &role);
    object->get_accState(self, &state);
    object->get_accName(self, &name);
    object->get_accValue(self, &value);
    read.role = role.vt == VT_I4 ? role.lVal : 0;
    read.state = state.vt == VT_I4 ? state.lVal : 0;
    read.name = takenText(name);
    read.value = takenText(value);
    VariantClear(&role);
    VariantClear(&state);
    return read;
}

} // namespace vintrale::win32::testing
