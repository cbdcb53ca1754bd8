#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace vintrale::win32 {

// What screen readers call the controls that have no text of their own to be called by: each
// says what the box holds, in the words of the labels beside it.
inline constexpr std::array<std::pair<std::wstring_view, std::wstring_view>, 6> accessibleNames{{
    {L"超级编辑框1", L"选号结果"},
    {L"编辑框2", L"注数"},
    {L"编辑框1", L"定时秒数"},
    {L"分组框1", L"操作"},
    {L"分组框2", L"注数"},
    {L"分组框3", L"定时"},
}};

// The name of the control of that name; empty for a control that goes by its own text.
constexpr std::wstring_view accessibleNameOf(std::wstring_view control) {
    for (const auto& [name, accessibleName] : accessibleNames) {
        if (name == control) {
            return accessibleName;
        }
    }
    return {};
}

} // namespace vintrale::win32
