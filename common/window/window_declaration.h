#pragma once

// The main window as both front ends build it: its controls, their kinds, roles, places, sizes
// and texts. Texts are UTF-8, as the handlers speak; each front end converts them once, where it
// hands them to its toolkit.

#include "common/handlers/window_layer.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace vintrale {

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
    std::string_view name;
    ControlKind kind;
    std::string_view parent; // empty: the main window itself
    Place place;
    Extent size;
    std::string_view text;
    ControlRole role = ControlRole::none;
};

// Every place and size here is given at 96 dpi (100 %); at another dpi a front end that lays
// out in device pixels scales them.
inline constexpr int declaredDpi = 96;

// A length of the declaration at that dpi: to the nearest pixel, halves away from zero, as
// Windows' MulDiv rounds. At 96 dpi every length is what is declared.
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

inline constexpr std::string_view mainWindowCaption = "Vintrale";
inline constexpr Extent mainWindowOuterSize{384, 303};
inline constexpr std::string_view trayMenuTitle = "托盘菜单";
inline constexpr std::string_view showWindowItemText = "显示窗口";
inline constexpr std::string_view exitItemText = "退出程序";

// The controls in their declared order. A group box may come after the controls it holds, so a
// front end makes the group boxes before it puts anything in them.
inline constexpr std::array<ControlDeclaration, 13> mainWindowControls{{
    {"透明标签1", ControlKind::transparentLabel, "分组框3", {42, 31}, {48, 24}, "秒后停止"},
    {"编辑框1", ControlKind::lineEdit, "分组框3", {8, 32}, {32, 20}, "", ControlRole::secondsEdit},
    {"选择框1",
     ControlKind::checkBox,
     "分组框3",
     {8, 8},
     {56, 24},
     "定时",
     ControlRole::timedModeCheck},
    {"分组框3", ControlKind::groupBox, "", {280, 200}, {96, 64}, ""},
    {"超级编辑框1", ControlKind::richTextBox, "", {2, 10}, {264, 254}, "", ControlRole::resultsBox},
    {"标签1", ControlKind::label, "分组框2", {16, 10}, {32, 24}, "注数", ControlRole::countLabel},
    {"按钮3",
     ControlKind::pushButton,
     "分组框1",
     {7, 112},
     {90, 32},
     "逛“乐和彩”",
     ControlRole::trendButton},
    {"按钮2",
     ControlKind::pushButton,
     "分组框1",
     {7, 68},
     {90, 32},
     "复制到剪辑板",
     ControlRole::copyButton},
    {"按钮1",
     ControlKind::pushButton,
     "分组框1",
     {7, 22},
     {90, 32},
     "开始选号",
     ControlRole::startStopButton},
    {"编辑框2", ControlKind::lineEdit, "分组框2", {48, 13}, {40, 20}, "5", ControlRole::countEdit},
    {"分组框2", ControlKind::groupBox, "", {280, 160}, {96, 40}, ""},
    {"分组框1", ControlKind::groupBox, "", {280, 0}, {104, 160}, ""},
    {"时钟1", ControlKind::timer, "", {248, 128}, {26, 26}, ""},
}};

// Whether a press on a control of that kind goes through to the window's background, which moves
// the window: the group boxes and the opaque label let presses through. Every other control keeps
// its presses, even where it leaves them unanswered (the results box's rim, a label's text).
constexpr bool pressesReachTheBackground(ControlKind kind) {
    return kind == ControlKind::groupBox || kind == ControlKind::label;
}

// The kind of control a role needs: the window reaches a role's control as one of that kind.
constexpr ControlKind kindOfRole(ControlRole role) {
    switch (role) {
    case ControlRole::startStopButton:
    case ControlRole::copyButton:
    case ControlRole::trendButton:
        return ControlKind::pushButton;
    case ControlRole::secondsEdit:
    case ControlRole::countEdit:
        return ControlKind::lineEdit;
    case ControlRole::timedModeCheck:
        return ControlKind::checkBox;
    case ControlRole::countLabel:
        return ControlKind::label;
    case ControlRole::resultsBox:
        return ControlKind::richTextBox;
    case ControlRole::none:
        break;
    }
    return ControlKind::timer;
}

// The role each button of the handlers plays, and back: the button a push button's role stands
// for (按钮1 for any other role, as the window asks only of push buttons).
constexpr ControlRole roleOfButton(Button button) {
    switch (button) {
    case Button::startStop:
        return ControlRole::startStopButton;
    case Button::copy:
        return ControlRole::copyButton;
    case Button::trend:
        return ControlRole::trendButton;
    }
    return ControlRole::none;
}

constexpr Button buttonOfRole(ControlRole role) {
    switch (role) {
    case ControlRole::copyButton:
        return Button::copy;
    case ControlRole::trendButton:
        return Button::trend;
    default:
        return Button::startStop;
    }
}

// What is wrong with a control table, in a few words; empty when nothing is. A table is sound
// when its names are distinct, every parent is a group box of the table, and each role of the
// handlers is played by exactly one control, of the kind the role needs.
constexpr std::string_view controlTableFault(std::span<const ControlDeclaration> controls) {
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        if (control->name.empty()) {
            return "a control has no name";
        }
        for (auto other = controls.begin(); other != control; ++other) {
            if (other->name == control->name) {
                return "two controls have one name";
            }
            if (control->role != ControlRole::none && other->role == control->role) {
                return "two controls play one role";
            }
        }
        if (control->role != ControlRole::none && control->kind != kindOfRole(control->role)) {
            return "a control plays a role of another kind";
        }
        if (!control->parent.empty()) {
            const auto parent = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
                return c.name == control->parent;
            });
            if (parent == controls.end() || parent->kind != ControlKind::groupBox) {
                return "a control's parent is no group box of the table";
            }
        }
    }
    for (int role = static_cast<int>(ControlRole::none) + 1;
         role <= static_cast<int>(ControlRole::resultsBox); ++role) {
        if (std::none_of(controls.begin(), controls.end(), [role](const auto& c) {
                return c.role == static_cast<ControlRole>(role);
            })) {
            return "a role has no control";
        }
    }
    return {};
}

// Checked where the table is written, so neither front end builds a window from a broken one: a
// broken table would otherwise fail only where a control is first used.
static_assert(controlTableFault(mainWindowControls).empty(), "the control table is broken");

// The declared control of that name, if there is one.
const ControlDeclaration* declaredControl(std::string_view name);

// Where a control's top-left corner lies in the main window's client area: its place plus its
// parents' places.
Place placeInWindow(const ControlDeclaration& control);

} // namespace vintrale
