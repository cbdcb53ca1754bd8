#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace vintrale {

// What screen readers call the controls that have no text of their own to be called by: each
// says what the box holds, in the words of the labels beside it. Buttons, labels and the check
// box go by their own text.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 6> accessibleNames{{
    {"超级编辑框1", "选号结果"},
    {"编辑框2", "注数"},
    {"编辑框1", "定时秒数"},
    {"分组框1", "操作"},
    {"分组框2", "注数"},
    {"分组框3", "定时"},
}};

// The name of the control of that name; empty for a control that goes by its own text.
constexpr std::string_view accessibleNameOf(std::string_view control) {
    for (const auto& [name, accessibleName] : accessibleNames) {
        if (name == control) {
            return accessibleName;
        }
    }
    return {};
}

} // namespace vintrale
