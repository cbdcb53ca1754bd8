#include "win32/app/program_location_win32.h"
#include "win32/window/window_declaration.h"

#include <gtest/gtest.h>
#include <set>
#include <type_traits>
#include <windows.h>

namespace vintrale::win32 {
namespace {

// The column "In window" of the layout, from the places relative to the parents.
TEST(WindowDeclaration, PlacesInTheWindowAddUpThroughTheGroupBoxes) {
    struct Case {
        const wchar_t* name;
        int x;
        int y;
    };
    const Case cases[] = {
        {L"透明标签1", 322, 231}, {L"编辑框1", 288, 232},  {L"选择框1", 288, 208},
        {L"分组框3", 280, 200},   {L"超级编辑框1", 2, 10}, {L"标签1", 296, 170},
        {L"按钮3", 287, 112},     {L"按钮2", 287, 68},     {L"按钮1", 287, 22},
        {L"编辑框2", 328, 173},   {L"分组框2", 280, 160},  {L"分组框1", 280, 0},
        {L"时钟1", 248, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        const ControlDeclaration* control = declaredControl(c.name);
        ASSERT_NE(control, nullptr);
        const Place place = placeInWindow(*control);
        EXPECT_EQ(place.x, c.x);
        EXPECT_EQ(place.y, c.y);
    }
}

TEST(WindowDeclaration, EveryParentIsAGroupBoxAndEveryRoleIsTakenOnce) {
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
    EXPECT_EQ(roles.size(), 8u);
}

// Lengths at another dpi round as MulDiv does, halves away from zero, so the window's sizes agree
// with what Windows computes from the same numbers.
TEST(WindowDeclaration, LengthsScaleFrom96DpiAsMulDivRounds) {
    for (const int dpi : {96, 120, 144, 168, 192, 240, 288}) {
        for (int length = -400; length <= 400; ++length) {
            ASSERT_EQ(atDpi(length, dpi), MulDiv(length, dpi, 96)) << length << " at " << dpi;
        }
    }
    struct Case {
        int dpi;
        Extent outer;
        Place countBox;
        Extent countBoxSize;
    };
    const Case cases[] = {
        {96, {384, 303}, {48, 13}, {40, 20}},
        {120, {480, 379}, {60, 16}, {50, 25}},
        {144, {576, 455}, {72, 20}, {60, 30}},
        {192, {768, 606}, {96, 26}, {80, 40}},
    };
    const ControlDeclaration* countBox = declaredControl(L"编辑框2");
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
    const std::set<std::wstring_view> none;
    const std::set<std::wstring_view> secondButtonDisabled{L"按钮2"};
    struct Case {
        const char* what;
        const wchar_t* from;
        bool forward;
        const std::set<std::wstring_view>& refusing;
        const wchar_t* to; // null: nowhere
    };
    const Case cases[] = {
        {"forward", L"编辑框2", true, none, L"按钮1"},
        {"forward, wrapping", L"编辑框1", true, none, L"编辑框2"},
        {"backward, wrapping", L"编辑框2", false, none, L"编辑框1"},
        {"from the results box", L"超级编辑框1", true, none, L"选择框1"},
        {"over a disabled button", L"按钮1", true, secondButtonDisabled, L"按钮3"},
        {"back over it", L"按钮3", false, secondButtonDisabled, L"按钮1"},
        {"from the label, Tab enters", L"标签1", true, none, L"编辑框2"},
        {"from the label, Shift+Tab stays", L"标签1", false, none, nullptr},
        {"from nowhere", L"", true, none, L"编辑框2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto target = tabTarget(
            c.from, c.forward, [&](std::wstring_view name) { return c.refusing.count(name) == 0; });
        if (c.to == nullptr) {
            EXPECT_FALSE(target.has_value());
        } else {
            ASSERT_TRUE(target.has_value());
            EXPECT_EQ(*target, c.to);
        }
    }
    EXPECT_FALSE(tabTarget(L"按钮1", true, [](std::wstring_view) { return false; }));
}

TEST(CountBox, KeepsTypedDigitsAndMinusAndEveryControlCharacter) {
    for (const wchar_t c : std::wstring(L"0123456789-\b\x16\x03\x18")) {
        EXPECT_TRUE(keptInCountBox(c)) << static_cast<int>(c);
    }
    for (const wchar_t c : std::wstring(L"a.+ ５Z")) {
        EXPECT_FALSE(keptInCountBox(c)) << static_cast<int>(c);
    }
}

TEST(ProgramLocation, SplitsAtTheLastBackslash) {
    struct Case {
        const wchar_t* path;
        const wchar_t* directory;
        const wchar_t* name;
        bool hasDirectory;
        const wchar_t* workingFolder;
    };
    const Case cases[] = {
        {L"C:\\Games\\Vintrale\\vintrale.exe", L"C:\\Games\\Vintrale", L"vintrale.exe", true,
         L"C:\\Games\\Vintrale"},
        {L"C:\\vintrale.exe", L"C:", L"vintrale.exe", true, L"C:\\"},
        {L"\\\\server\\share\\v.exe", L"\\\\server\\share", L"v.exe", true, L"\\\\server\\share"},
        {L"D:\\彩票\\算号.exe", L"D:\\彩票", L"算号.exe", true, L"D:\\彩票"},
        {L"vintrale.exe", L"", L"vintrale.exe", false, L""},
        {L"", L"", L"", false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.path)));
        const PathParts parts = splitExecutablePath(c.path);
        EXPECT_EQ(parts.directory, c.directory);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.hasDirectory, c.hasDirectory);
        EXPECT_EQ(workingFolderOf(parts), c.workingFolder);
    }
    const ProgramLocation location = programLocationOf(splitExecutablePath(L"D:\\彩票\\算号.exe"));
    EXPECT_EQ(location.directory, std::optional<std::string>("D:\\彩票"));
    EXPECT_EQ(location.executableName, "算号.exe");
    EXPECT_FALSE(programLocationOf(splitExecutablePath(L"v.exe")).directory.has_value());
}

// The window checks its table once its controls are made; each fault here would otherwise show
// only where the control is first used.
TEST(WindowDeclaration, ABrokenControlTableIsTold) {
    EXPECT_EQ(controlTableFault(mainWindowControls), L"");
    const auto indexOf = [](std::wstring_view name) {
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
             t[b].name = L"";
         }},
        {"a role twice",
         [](Table& t, std::size_t b, std::size_t e) {
             t[b].role = t[e].role;
         }},
        {"a role missing",
         [](Table& t, std::size_t b, std::size_t) {
             t[b].role = ControlRole::none;
         }},
        {"a parent that is no group box",
         [](Table& t, std::size_t b, std::size_t e) {
             t[b].parent = t[e].name;
         }},
        {"a parent not declared",
         [](Table& t, std::size_t b, std::size_t) {
             t[b].parent = L"?";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table broken = mainWindowControls;
        c.breakIt(broken, indexOf(L"按钮1"), indexOf(L"编辑框1"));
        EXPECT_NE(controlTableFault(broken), L"");
    }
}

} // namespace
} // namespace vintrale::win32
