/*
 * Checks the main window's declared control table and the helpers built on it. mainWindowControls
 * lists each control with its name, parent, place relative to that parent, size, text, kind and
 * role; declaredControl finds an entry by name, placeInWindow adds the parent group box's place,
 * and atDpi scales lengths from 96 dpi. The tab cycle, the count box's character filter, the
 * mapping between handler buttons and roles, and controlTableFault, which reports a broken table
 * as a non-empty message, are checked against the same table.
 */
#include "common/window/count_box.h"
#include "common/window/tab_cycle.h"
#include "common/window/window_declaration.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

namespace vintrale {
namespace {

// The column "In window" of the layout, from the places relative to the parents.
TEST(WindowDeclaration, PlacesInTheWindowAddUpThroughTheGroupBoxes) {
    struct Case {
        const char* name;
        int x;
        int y;
    };
    // A child's window place is its own place plus its group box's: 透明标签1 at (42, 31) inside 分组框3
    // at (280, 200) gives (322, 231); top-level controls such as 超级编辑框1 keep their own place.
    const Case cases[] = {
        {"透明标签1", 322, 231}, {"编辑框1", 288, 232},  {"选择框1", 288, 208},
        {"分组框3", 280, 200},   {"超级编辑框1", 2, 10}, {"标签1", 296, 170},
        {"按钮3", 287, 112},     {"按钮2", 287, 68},     {"按钮1", 287, 22},
        {"编辑框2", 328, 173},   {"分组框2", 280, 160},  {"分组框1", 280, 0},
        {"时钟1", 248, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ControlDeclaration* control = declaredControl(c.name);
        ASSERT_NE(control, nullptr);
        const Place place = placeInWindow(*control);
        EXPECT_EQ(place.x, c.x);
        EXPECT_EQ(place.y, c.y);
    }
}

// Each control with its parent, its place and size there and its text, as the layout gives them.
TEST(WindowDeclaration, EveryControlHasItsParentPlaceSizeAndText) {
    struct Expected {
        const char* name;
        const char* parent;
        Place place;
        Extent size;
        const char* text;
    };
    const Expected controls[] = {
        {"透明标签1", "分组框3", {42, 31}, {48, 24}, "秒后停止"},
        {"编辑框1", "分组框3", {8, 32}, {32, 20}, ""},
        {"选择框1", "分组框3", {8, 8}, {56, 24}, "定时"},
        {"分组框3", "", {280, 200}, {96, 64}, ""},
        {"超级编辑框1", "", {2, 10}, {264, 254}, ""},
        {"标签1", "分组框2", {16, 10}, {32, 24}, "注数"},
        {"按钮3", "分组框1", {7, 112}, {90, 32}, "逛“乐和彩”"},
        {"按钮2", "分组框1", {7, 68}, {90, 32}, "复制到剪辑板"},
        {"按钮1", "分组框1", {7, 22}, {90, 32}, "开始选号"},
        {"编辑框2", "分组框2", {48, 13}, {40, 20}, "5"},
        {"分组框2", "", {280, 160}, {96, 40}, ""},
        {"分组框1", "", {280, 0}, {104, 160}, ""},
        {"时钟1", "", {248, 128}, {26, 26}, ""},
    };
    // The expected list follows the table's order entry by entry, so a control added, removed or
    // moved fails here.
    ASSERT_EQ(std::size(controls), mainWindowControls.size());
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const Expected& expected = controls[i];
        const ControlDeclaration& declared = mainWindowControls[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(declared.name, expected.name);
        EXPECT_EQ(declared.parent, expected.parent);
        EXPECT_EQ(declared.place.x, expected.place.x);
        EXPECT_EQ(declared.place.y, expected.place.y);
        EXPECT_EQ(declared.size.width, expected.size.width);
        EXPECT_EQ(declared.size.height, expected.size.height);
        EXPECT_EQ(declared.text, expected.text);
    }
    EXPECT_EQ(mainWindowCaption, "Vintrale");
    EXPECT_EQ(trayMenuTitle, "托盘菜单");
    EXPECT_EQ(showWindowItemText, "显示窗口");
    EXPECT_EQ(exitItemText, "退出程序");
}

TEST(WindowDeclaration, EveryParentIsAGroupBoxAndEveryRoleIsTakenOnce) {
    // The set catches a role given twice, since insert reports false for a value already present;
    // controls with role none are left out.
    std::set<ControlRole> roles;
    for (const ControlDeclaration& control : mainWindowControls) {
        if (!control.parent.empty()) {
            const ControlDeclaration* parent = declaredControl(control.parent);
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->kind, ControlKind::groupBox);
        }
        if (control.role != ControlRole::none) {
            EXPECT_TRUE(roles.insert(control.role).second);
        }
    }
    // Eight distinct roles are expected across the whole table.
    EXPECT_EQ(roles.size(), 8u);
}

// The window's outer size and a control's place and size at the common scales; how each length
// rounds is checked against Windows' own MulDiv in the Win32 front end's tests.
TEST(WindowDeclaration, LengthsScaleFrom96Dpi) {
    struct Case {
        int dpi;
        Extent outer;
        Place countBox;
        Extent countBoxSize;
    };
    // Each length is rounded to nearest from length × dpi / 96: the outer height 303 gives 378.75,
    // hence 379, at 120 dpi and 454.5, hence 455, at 144; the count box's y of 13 gives 16.25,
    // hence 16, at 120 and 19.5, hence 20, at 144.
    const Case cases[] = {
        {96, {384, 303}, {48, 13}, {40, 20}},
        {120, {480, 379}, {60, 16}, {50, 25}},
        {144, {576, 455}, {72, 20}, {60, 30}},
        {192, {768, 606}, {96, 26}, {80, 40}},
    };
    const ControlDeclaration* countBox = declaredControl("编辑框2");
    ASSERT_NE(countBox, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const Extent outer = atDpi(mainWindowOuterSize, c.dpi);
        EXPECT_EQ(outer.width, c.outer.width);
        EXPECT_EQ(outer.height, c.outer.height);
        const Place place = atDpi(countBox->place, c.dpi);
        EXPECT_EQ(place.x, c.countBox.x);
        EXPECT_EQ(place.y, c.countBox.y);
        const Extent size = atDpi(countBox->size, c.dpi);
        EXPECT_EQ(size.width, c.countBoxSize.width);
        EXPECT_EQ(size.height, c.countBoxSize.height);
    }
}

TEST(TabCycle, MovesAlongTheCycleSkippingControlsThatTakeNoFocus) {
    const std::set<std::string_view> none;
    const std::set<std::string_view> secondButtonDisabled{"按钮2"};
    struct Case {
        const char* what;
        const char* from;
        bool forward;
        // Held by reference to one of the two sets above, which outlive the cases array.
        const std::set<std::string_view>& refusing;
        const char* to; // null: nowhere
    };
    // The predicate handed to tabTarget says whether a control takes focus; a name in the refusing
    // set does not, so the disabled 按钮2 is stepped over in both directions.
    const Case cases[] = {
        {"forward", "编辑框2", true, none, "按钮1"},
        {"forward, wrapping", "编辑框1", true, none, "编辑框2"},
        {"backward, wrapping", "编辑框2", false, none, "编辑框1"},
        {"from the results box", "超级编辑框1", true, none, "选择框1"},
        {"over a disabled button", "按钮1", true, secondButtonDisabled, "按钮3"},
        {"back over it", "按钮3", false, secondButtonDisabled, "按钮1"},
        {"from the label, Tab enters", "标签1", true, none, "编辑框2"},
        {"from the label, Shift+Tab stays", "标签1", false, none, nullptr},
        {"from nowhere", "", true, none, "编辑框2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto target = tabTarget(
            c.from, c.forward, [&](std::string_view name) { return !c.refusing.contains(name); });
        // A null expected target means tabTarget must return an empty optional, as from 标签1
        // backward.
        if (c.to == nullptr) {
            EXPECT_FALSE(target.has_value());
        } else {
            ASSERT_TRUE(target.has_value());
            EXPECT_EQ(*target, c.to);
        }
    }
    // When no control takes focus the search yields an empty optional.
    EXPECT_FALSE(tabTarget("按钮1", true, [](std::string_view) { return false; }));
}

TEST(CountBox, KeepsTypedDigitsAndMinusAndEveryControlCharacter) {
    // Besides digits and minus, the kept set includes control characters such as backspace and
    // 0x7F, so editing keys reach the box instead of being filtered out.
    for (const char32_t c : std::u32string(U"0123456789-\b\x16\x03\x18\x7F")) {
        EXPECT_TRUE(keptInCountBox(c)) << static_cast<int>(c);
    }
    // A full-width digit is no digit of the count; nor is either half of a character beyond
    // the Basic Multilingual Plane, as a UTF-16 front end may see them one by one.
    for (const char32_t c : std::u32string(U"a.+ ５Z\U0001F600\u00AD\xD83D\xDE00/:")) {
        // The refused set includes a full-width digit, a soft hyphen, and both halves of a
        // surrogate pair given as separate code points, each of which must be refused alone.
        EXPECT_FALSE(keptInCountBox(c)) << static_cast<int>(c);
    }
}

// The window's declaration is checked where it is written; each fault here would otherwise show
// only where the control is first used.
// A click on a button's control reaches the handlers as that button, and a caption the handlers
// set for a button lands on its control.
TEST(WindowDeclaration, EachButtonOfTheHandlersHasAPushButtonOfItsOwn) {
    // Each handler button is paired with the push button that should carry its role.
    const std::pair<Button, std::string_view> buttons[] = {
        {Button::startStop, "按钮1"}, {Button::copy, "按钮2"}, {Button::trend, "按钮3"}};
    for (const auto& [button, name] : buttons) {
        SCOPED_TRACE(std::string(name));
        // roleOfButton and buttonOfRole must undo each other for these three buttons, and the
        // declared control must hold that role and be a push button.
        const ControlRole role = roleOfButton(button);
        EXPECT_EQ(buttonOfRole(role), button);
        const ControlDeclaration* declared = declaredControl(name);
        ASSERT_NE(declared, nullptr);
        EXPECT_EQ(declared->role, role);
        EXPECT_EQ(declared->kind, ControlKind::pushButton);
    }
}

TEST(WindowDeclaration, ABrokenControlTableIsTold) {
    // The real table yields an empty message; each case below breaks one rule in a copy and must
    // yield a non-empty one.
    EXPECT_EQ(controlTableFault(mainWindowControls), "");
    const auto indexOf = [](std::string_view name) {
        // declaredControl returns a pointer into mainWindowControls, so its distance from data()
        // is the entry's index, which holds in the copy as well.
        return static_cast<std::size_t>(declaredControl(name) - mainWindowControls.data());
    };
    using Table = std::remove_const_t<decltype(mainWindowControls)>;
    struct Case {
        const char* what;
        void (*breakIt)(Table& table, std::size_t button1, std::size_t edit1);
    };
    const Case cases[] = {
        {"a name twice",
         [](Table& t, std::size_t b, std::size_t e) {
             t[b].name = t[e].name;
         }},
        {"no name",
         [](Table& t, std::size_t b, std::size_t) {
             t[b].name = "";
         }},
        {"a role twice",
         [](Table& t, std::size_t b, std::size_t e) {
             t[b].role = t[e].role;
         }},
        {"a role missing",
         [](Table& t, std::size_t b, std::size_t) {
             t[b].role = ControlRole::none;
         }},
        {"a role on a control of another kind",
         [](Table& t, std::size_t b, std::size_t e) {
             // Swapping moves 按钮1's role onto 编辑框1, a control of another kind, so the table is
             // wrong even if no role count changes.
             std::swap(t[b].role, t[e].role);
         }},
        {"a parent that is no group box",
         [](Table& t, std::size_t b, std::size_t e) {
             // 编辑框1 is declared but is not a group box, a different fault from a parent that is
             // not declared at all.
             t[b].parent = t[e].name;
         }},
        {"a parent not declared",
         [](Table& t, std::size_t b, std::size_t) {
             t[b].parent = "?";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case keeps each break separate, so each fault must be found on its own.
        Table broken = mainWindowControls;
        c.breakIt(broken, indexOf("按钮1"), indexOf("编辑框1"));
        EXPECT_NE(controlTableFault(broken), "");
    }
}

} // namespace
} // namespace vintrale
