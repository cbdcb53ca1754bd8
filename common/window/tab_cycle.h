#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vintrale {

// Tab and Shift+Tab walk this cycle; the label 标签1 is outside it (Tab from there enters it).
inline constexpr std::array<std::string_view, 7> tabCycle{
    "编辑框2", "按钮1", "按钮2", "按钮3", "超级编辑框1", "选择框1", "编辑框1",
};

// Where Tab (forward) or Shift+Tab (backward) moves the focus from the control of that name,
// among the cycle's controls for which takesFocus is true. None when nothing in the cycle takes
// it, or from 标签1 backward. From a control outside the cycle (标签1 included) Tab enters it at
// its first control that takes the focus.
template <typename TakesFocus>
std::optional<std::string_view> tabTarget(std::string_view from, bool forward,
                                          TakesFocus takesFocus) {
    constexpr int count = static_cast<int>(tabCycle.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (tabCycle[static_cast<std::size_t>(i)] == from) {
            at = i;
        }
    }
    if (at < 0 && !forward) {
        return std::nullopt;
    }
    for (int step = 1; step <= count; ++step) {
        const int next = at < 0 ? step - 1 : (at + (forward ? step : count - step)) % count;
        const std::string_view name = tabCycle[static_cast<std::size_t>(next)];
        if (takesFocus(name)) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace vintrale
