#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace vintrale::win32 {

enum class ControlKind {
    transparentLabel,
    label,
    lineEdit,
    checkBox,
    groupBox,
    richTextBox,
    pushButton,
    timer,
};

// The part a control plays for the handlers; the window keeps a handle for each.
enum class ControlRole {
    none,
    startStopButton,
    copyButton,
    trendButton,
    secondsEdit,
    countEdit,
    timedModeCheck,
    countLabel,
    resultsBox,
};

struct Place {
    int x = 0;
    int y = 0;
};

struct Extent {
    int width = 0;
    int height = 0;
};

// One control of the main window as declared: place relative to its parent's client area.
struct ControlDeclaration {
    std::wstring_view name;
    ControlKind kind;
    std::wstring_view parent; // empty: the main window itself
    Place place;
    Extent size;
    std::wstring_view text;
    ControlRole role = ControlRole::none;
};

// Every place and size here is given at 96 dpi (100 %); at another dpi the window scales them.
inline constexpr int declaredDpi = 96;

// A length of the declaration at that dpi: to the nearest pixel, halves away from zero, as
// MulDiv rounds. At 96 dpi every length is what is declared.
constexpr int atDpi(int length, int dpi) {
    const long long scaled = static_cast<long long>(length) * dpi;
    const long long magnitude = ((scaled < 0 ? -scaled : scaled) + declaredDpi / 2) / declaredDpi;
    return static_cast<int>(scaled < 0 ? -magnitude : magnitude);
}

constexpr Place atDpi(Place place, int dpi) {
    return {atDpi(place.x, dpi), atDpi(place.y, dpi)};
}

constexpr Extent atDpi(Extent size, int dpi) {
    return {atDpi(size.width, dpi), atDpi(size.height, dpi)};
}

inline constexpr std::wstring_view mainWindowCaption = L"Vintrale";
inline constexpr Extent mainWindowOuterSize{384, 303};
inline constexpr std::wstring_view trayMenuTitle = L"托盘菜单";
inline constexpr std::wstring_view showWindowItemText = L"显示窗口";
inline constexpr std::wstring_view exitItemText = L"退出程序";

// The controls in their declared order. A group box may come after the controls it holds; the
// window creates each group box before them.
inline constexpr std::array<ControlDeclaration, 13> mainWindowControls{{
    {L"透明标签1", ControlKind::transparentLabel, L"分组框3", {42, 31}, {48, 24}, L"秒后停止"},
    {L"编辑框1",
     ControlKind::lineEdit,
     L"分组框3",
     {8, 32},
     {32, 20},
     L"",
     ControlRole::secondsEdit},
    {L"选择框1",
     ControlKind::checkBox,
     L"分组框3",
     {8, 8},
     {56, 24},
     L"定时",
     ControlRole::timedModeCheck},
    {L"分组框3", ControlKind::groupBox, L"", {280, 200}, {96, 64}, L""},
    {L"超级编辑框1",
     ControlKind::richTextBox,
     L"",
     {2, 10},
     {264, 254},
     L"",
     ControlRole::resultsBox},
    {L"标签1",
     ControlKind::label,
     L"分组框2",
     {16, 10},
     {32, 24},
     L"注数",
     ControlRole::countLabel},
    {L"按钮3",
     ControlKind::pushButton,
     L"分组框1",
     {7, 112},
     {90, 32},
     L"逛“乐和彩”",
     ControlRole::trendButton},
    {L"按钮2",
     ControlKind::pushButton,
     L"分组框1",
     {7, 68},
     {90, 32},
     L"复制到剪辑板",
     ControlRole::copyButton},
    {L"按钮1",
     ControlKind::pushButton,
     L"分组框1",
     {7, 22},
     {90, 32},
     L"开始选号",
     ControlRole::startStopButton},
    {L"编辑框2",
     ControlKind::lineEdit,
     L"分组框2",
     {48, 13},
     {40, 20},
     L"5",
     ControlRole::countEdit},
    {L"分组框2", ControlKind::groupBox, L"", {280, 160}, {96, 40}, L""},
    {L"分组框1", ControlKind::groupBox, L"", {280, 0}, {104, 160}, L""},
    {L"时钟1", ControlKind::timer, L"", {248, 128}, {26, 26}, L""},
}};

// Tab and Shift+Tab walk this cycle; the label 标签1 is outside it (Tab from there enters it).
inline constexpr std::array<std::wstring_view, 7> tabCycle{
    L"编辑框2", L"按钮1", L"按钮2", L"按钮3", L"超级编辑框1", L"选择框1", L"编辑框1",
};

// The declared control of that name, if there is one.
const ControlDeclaration* declaredControl(std::wstring_view name);

// Where a control's top-left corner lies in the main window's client area: its place plus its
// parents' places.
Place placeInWindow(const ControlDeclaration& control);

// What is wrong with a control table, in a few words; empty when nothing is. A table is sound
// when its names are distinct, every parent is a group box of the table, and each role of the
// handlers is played by exactly one control.
std::wstring_view controlTableFault(std::span<const ControlDeclaration> controls);

// Where Tab (forward) or Shift+Tab (backward) moves the focus from the control of that name,
// among the cycle's controls for which takesFocus is true. None when nothing in the cycle takes
// it, or from 标签1 backward. From a control outside the cycle (标签1 included) Tab enters it at
// its first control that takes the focus.
template <typename TakesFocus>
std::optional<std::wstring_view> tabTarget(std::wstring_view from, bool forward,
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
        const std::wstring_view name = tabCycle[static_cast<std::size_t>(next)];
        if (takesFocus(name)) {
            return name;
        }
    }
    return std::nullopt;
}

// Typed characters the count box 编辑框2 keeps: digits and "-". Control characters (Backspace,
// Ctrl+V and the like) are not typed text and always pass.
inline bool keptInCountBox(wchar_t typed) {
    if (typed < L' ' || typed == 0x7F) {
        return true;
    }
    return (typed >= L'0' && typed <= L'9') || typed == L'-';
}

} // namespace vintrale::win32
