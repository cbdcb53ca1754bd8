// The window in high contrast, in a prefix with a high-contrast black scheme: what is on the
// screen is the system's colours, every text stands out at least 7:1 from its background, the
// numbers keep their two inks apart, and a switch takes effect at once, during a run too.

#include "common/window/window_declaration.h"
#include "tests/win32/window/main_window_fixture.h"
#include "tests/win32/window/screen_colours.h"
#include "tests/win32/window_support/test_files.h"
#include "win32/results_box/results_box_control.h"

#include <gtest/gtest.h>
#include <set>

namespace vintrale::win32 {
namespace {

using testing::besideThisProgram;
using testing::coloursIn;
using testing::contrastRatio;
using testing::hexOf;
using testing::MainWindowTest;
using testing::mostFrequent;
using testing::Picture;
using testing::pictureOf;
using testing::pumpMessages;
using testing::pumpUntil;

// The setting as a test turns it: Wine always answers "off".
class TurnedSetting final : public ContrastSetting {
public:
    // The test sets the answer by hand, and switchTo changes it before the window is told.
    bool highContrastOn() const override { return on; }
    bool on = false;
};

class HighContrastTest : public MainWindowTest {
protected:
    // The setting is handed over before the base SetUp creates and loads the window, so the window
    // reads the test's setting from its first load.
    void SetUp() override {
        window().setContrastSetting(setting);
        MainWindowTest::SetUp();
    }

    // As Windows tells every top-level window when the player switches.
    void switchTo(bool on) {
        // Changed first, because the window reads the setting while it handles the message.
        setting.on = on;
        SendMessageW(window().handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    }

    // Five tickets in the box, the run over.
    void drawTickets() {
        // The first click starts a run and the wait lasts until text appears; the second click on
        // the same button ends the run, so the box no longer changes under a picture.
        SendMessageW(control(L"按钮1"), BM_CLICK, 0, 0);
        ASSERT_TRUE(pumpUntil([&] { return !layer().resultsText().empty(); }));
        SendMessageW(control(L"按钮1"), BM_CLICK, 0, 0);
    }

    Picture settledPicture() {
        // Invalidates the whole window with its frame and every child and paints at once; the pump
        // then lets posted messages finish before the capture.
        RedrawWindow(window().handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        pumpMessages();
        return pictureOf(window().handle());
    }

    RECT areaOf(HWND made) {
        RECT area{};
        GetWindowRect(made, &area);
        // The RECT is read as its two corner POINTs and moved from screen coordinates into the
        // main window's client coordinates.
        MapWindowPoints(nullptr, window().handle(), reinterpret_cast<POINT*>(&area), 2);
        return area;
    }

    std::set<COLORREF> boxColours() {
        std::set<COLORREF> found;
        // Takes a fresh picture without forcing a redraw, so it shows whatever the last paint
        // left.
        for (const auto& [colour, count] :
             coloursIn(pictureOf(window().handle()), areaOf(window().resultsBox()->handle()))) {
            found.insert(colour);
        }
        return found;
    }

    TurnedSetting setting;
};

TEST_F(HighContrastTest, TheWindowFollowsTheSettingItStartsWith) {
    // The setting starts off, so the loaded window starts out of high contrast.
    EXPECT_FALSE(window().highContrast());
    switchTo(true);
    EXPECT_TRUE(window().highContrast());
    EXPECT_TRUE(window().resultsBox()->highContrast());
    // Another setting changing, or the colours alone, leaves it as it is.
    setting.on = false;
    SendMessageW(window().handle(), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
    EXPECT_TRUE(window().highContrast());
    // A colour change does read the setting again, which is now off, so both the window and the
    // results box drop high contrast.
    SendMessageW(window().handle(), WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_FALSE(window().highContrast());
    EXPECT_FALSE(window().resultsBox()->highContrast());
}

TEST_F(HighContrastTest, OnEveryPixelIsASystemColourAndEveryTextStandsOutSevenToOne) {
    drawTickets();
    switchTo(true);
    const Picture picture = settledPicture();
    testing::savePicture(picture, wideText(besideThisProgram("high-contrast-on.bmp")));

    std::set<COLORREF> system;
    for (const int index :
         {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_HOTLIGHT,
          COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_GRAYTEXT, COLOR_WINDOWFRAME, COLOR_BTNSHADOW,
          COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_SCROLLBAR}) {
        // Every colour a high-contrast window may paint with; any pixel outside this set is
        // counted below.
        system.insert(GetSysColor(index));
    }
    std::map<COLORREF, int> strangers;
    for (const COLORREF pixel : picture.pixels) {
        if (system.count(pixel) == 0) {
            ++strangers[pixel];
        }
    }
    EXPECT_TRUE(strangers.empty()) << strangers.size() << " colours not the system's, the first "
                                   << hexOf(strangers.begin()->first);

    for (const ControlDeclaration& declared : mainWindowControls) {
        if (declared.kind == ControlKind::timer || declared.kind == ControlKind::groupBox) {
            continue;
        }
        SCOPED_TRACE(::testing::PrintToString(std::string(declared.name)));
        const auto counts = coloursIn(picture, areaOf(control(declared.name)));
        // The most frequent colour in a control's rectangle is taken as its background, and every
        // other colour there is treated as text that must stand out against it.
        const COLORREF background = mostFrequent(counts);
        for (const auto& [colour, count] : counts) {
            if (colour == background) {
                continue;
            }
            const double ratio = contrastRatio(colour, background);
            // Each ratio is printed, passing or not, so a run shows how close every control came.
            std::printf("contrast %s: %s (%d pixels) on %s, %.2f:1\n",
                        std::string(declared.name).c_str(), hexOf(colour).c_str(), count,
                        hexOf(background).c_str(), ratio);
            EXPECT_GE(ratio, 7.0) << hexOf(colour) << " on " << hexOf(background);
        }
    }
    // The numbers' two inks: blue ones in the link colour, red ones in the text colour.
    const auto inBox = coloursIn(picture, areaOf(window().resultsBox()->handle()));
    // The box's background is the window colour, and both inks must appear somewhere in it.
    EXPECT_EQ(mostFrequent(inBox), GetSysColor(COLOR_WINDOW));
    EXPECT_GT(inBox.count(GetSysColor(COLOR_WINDOWTEXT)), 0u);
    EXPECT_GT(inBox.count(GetSysColor(COLOR_HOTLIGHT)), 0u);
}

TEST_F(HighContrastTest, OffTheNumbersKeepTheirOwnColours) {
    drawTickets();
    // Only forces a full paint, so that boxColours, which captures without redrawing, sees the
    // drawn tickets.
    settledPicture();
    const auto colours = boxColours();
    // Off, no link colour appears, and at least one colour is neither the window colour nor the
    // window text colour: the numbers' own inks.
    EXPECT_EQ(colours.count(GetSysColor(COLOR_HOTLIGHT)), 0u);
    EXPECT_TRUE(std::any_of(colours.begin(), colours.end(), [](COLORREF c) {
        return c != GetSysColor(COLOR_WINDOW) && c != GetSysColor(COLOR_WINDOWTEXT);
    }));
    // The window's own answers as they were: black text on a white edit box.
    const Picture picture = settledPicture();
    testing::savePicture(picture, wideText(besideThisProgram("high-contrast-off.bmp")));
    const auto edit = coloursIn(picture, areaOf(control(L"编辑框2")));
    // The count box's background is pure white when the window keeps its own colours.
    EXPECT_EQ(mostFrequent(edit), RGB(255, 255, 255));
}

TEST_F(HighContrastTest, ASwitchDuringARunShowsAtTheNextRefresh) {
    ResultsBoxControl& box = *window().resultsBox();
    const auto inks = std::set<COLORREF>{GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT),
                                         GetSysColor(COLOR_HOTLIGHT)};
    // std::includes checks that the box's colours are a subset of the three inks, and equal size
    // then means every ink is present and nothing else is.
    const auto onlyInks = [&] {
        const auto colours = boxColours();
        return std::includes(inks.begin(), inks.end(), colours.begin(), colours.end()) &&
               colours.size() == inks.size();
    };
    SendMessageW(control(L"按钮1"), BM_CLICK, 0, 0);
    // Two paints show the run is refreshing the box before the switch.
    ASSERT_TRUE(pumpUntil([&] { return box.paintsDone() >= 2; }));
    switchTo(true);
    int seen = box.paintsDone();
    // Two more paints after the switch ensure at least one whole paint began after the setting
    // changed.
    ASSERT_TRUE(pumpUntil([&] { return box.paintsDone() >= seen + 2; }));
    EXPECT_EQ(layer().timerPeriod(), 100); // still running
    EXPECT_TRUE(onlyInks());

    switchTo(false);
    seen = box.paintsDone();
    ASSERT_TRUE(pumpUntil([&] { return box.paintsDone() >= seen + 2; }));
    // Once high contrast is off again, the link colour must leave the box at the next refreshes.
    EXPECT_EQ(boxColours().count(GetSysColor(COLOR_HOTLIGHT)), 0u);
    // A second click ends the run this test started.
    SendMessageW(control(L"按钮1"), BM_CLICK, 0, 0);
}

} // namespace
} // namespace vintrale::win32
