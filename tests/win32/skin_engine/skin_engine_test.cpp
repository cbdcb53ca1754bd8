// SkinH_EL.dll as the program uses it: copied into a folder, bound by the system layer's binding,
// attached to windows of the test, let go again; and engines that cannot serve.

#include "common/skin_format/skin_format.h"
#include "tests/support/fake_reasons.h"
#include "tests/win32/window_support/message_pump.h"
#include "tests/win32/window_support/test_files.h"
#include "win32/system/contrast_setting.h"
#include "win32/system/file_steps.h"
#include "win32/system/skin_engine_loader.h"
#include "win32/system/wide_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace vintrale::win32 {
namespace {

using testing::besideThisProgram;
using testing::bytesOf;

// The colours the test's sheet gives, as GDI lays them out.
constexpr COLORREF background = RGB(0x10, 0x20, 0x30);
constexpr COLORREF card = RGB(0xfe, 0xfd, 0xfc);
constexpr COLORREF button = RGB(0x25, 0x63, 0xeb);

const std::string testSheet = "QWidget { background-color: #102030; }\n"
                              "QGroupBox { background-color: #fefdfc; border: 1px solid #000000;"
                              " border-radius: 8px; }\n"
                              "QPushButton { background-color: #2563eb; color: #ffffff;"
                              " border: 1px solid #2563eb; border-radius: 6px; }\n"
                              "QPushButton:focus { border: 1px solid #2563eb; }\n";

std::vector<std::byte> contentOf(const std::string& path) {
    std::vector<std::byte> bytes;
    HANDLE file = CreateFileW(wideText(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return bytes;
    }
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

// A folder of the test's own, standing for the program's folder.
class SkinEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing::freshTemporaryFolder("vintrale-skin");
        ASSERT_FALSE(folder_.empty());
        enginePath_ = joinPath(folder_, skinEngineFileName);
    }
    void TearDown() override {
        binding_.unload();
        for (HWND window : windows_) {
            DestroyWindow(window);
        }
        DeleteFileW(wideText(enginePath_).c_str());
        RemoveDirectoryW(wideText(folder_).c_str());
    }

    void placeEngine(std::string_view builtName) {
        ASSERT_TRUE(CopyFileW(wideText(besideThisProgram(builtName)).c_str(),
                              wideText(enginePath_).c_str(), TRUE));
    }

    int attach(std::string_view data, const char* password = "") {
        const std::vector<std::byte> bytes = bytesOf(data);
        return binding_.attachRes(bytes, SkinAttachArguments{password, {1, 1, 1}});
    }

    HWND make(const wchar_t* className, DWORD style, HWND parent, int x, int y, int w, int h) {
        HWND window = CreateWindowExW(0, className, L"开始算号", style, x, y, w, h, parent, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
        if (parent == nullptr) {
            windows_.push_back(window);
        }
        return window;
    }

    static const wchar_t* windowClass() {
        static const ATOM atom = [] {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof(windowClass);
            windowClass.lpfnWndProc = DefWindowProcW;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = L"VintraleSkinTestWindow";
            return RegisterClassExW(&windowClass);
        }();
        return atom != 0 ? L"VintraleSkinTestWindow" : nullptr;
    }

    // What the control paints, as it would paint for a screen shot.
    static COLORREF pixelOf(HWND control, int x, int y) {
        RECT client{};
        GetClientRect(control, &client);
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
        HGDIOBJ old = SelectObject(memory, bitmap);
        SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory),
                     PRF_CLIENT | PRF_ERASEBKGND);
        const COLORREF colour = GetPixel(memory, x, y);
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return colour;
    }

    // The background the parent gives a label for its place.
    static COLORREF labelBackground(HWND label) {
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(memory),
                     reinterpret_cast<LPARAM>(label));
        const COLORREF colour = GetBkColor(memory);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return colour;
    }

    // The engine the program would carry: the built one.
    const std::vector<std::byte> carried_ =
        contentOf(besideThisProgram("skin_engine_under_test.dll"));
    std::string folder_;
    std::string enginePath_;
    SkinEngine binding_;
    vintrale::testing::FakeReasons reasons_;
    std::vector<HWND> windows_;
};

TEST_F(SkinEngineTest, AnswersEachKindOfSkinDataWithItsStatus) {
    placeEngine("skin_engine_under_test.dll");
    ASSERT_TRUE(binding_.bind(folder_, carried_, reasons_));
    const std::string header(".SHE\0", 5);
    const struct {
        const char* what;
        std::string data;
        const char* password;
        SkinStatus expected;
    } cases[] = {
        {"our skin", header + testSheet, "", SkinStatus::attached},
        {"the header alone", header, "", SkinStatus::attached},
        {"shorter than the header", ".SH", "", SkinStatus::noData},
        {"another header", std::string("SKIN\0", 5) + testSheet, "", SkinStatus::wrongHeader},
        {"a sheet that is not UTF-8", header + "QWidget \xC0\xAF {}", "",
         SkinStatus::unreadableText},
        {"a zero byte in the sheet", header + std::string("a\0b", 3), "",
         SkinStatus::unreadableText},
        {"a password", header + testSheet, "secret", SkinStatus::encryptedSkin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(attach(c.data, c.password), static_cast<int>(c.expected)) << c.what;
    }
    EXPECT_EQ(binding_.attachRes({}, SkinAttachArguments{}), static_cast<int>(SkinStatus::noData));

    // The skin belongs to the thread that attached it first; another thread's windows are not
    // the program's.
    int fromAnotherThread = -1;
    std::thread([&] { fromAnotherThread = attach(header + testSheet); }).join();
    EXPECT_EQ(fromAnotherThread, static_cast<int>(SkinStatus::wrongThread));
}

TEST_F(SkinEngineTest, SkinsTheThreadsWindowsThereBeforeAndMadeAfter) {
    placeEngine("skin_engine_under_test.dll");
    ASSERT_TRUE(binding_.bind(folder_, carried_, reasons_));

    // Hidden, as the program's window is when the skin is attached.
    HWND window =
        make(windowClass(), WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, nullptr, 0, 0, 300, 200);
    ASSERT_NE(window, nullptr) << "no desktop to make windows on";
    HWND groupBox = make(L"BUTTON", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, window, 10, 10, 200, 100);
    HWND before = make(L"BUTTON", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, window, 20, 30, 80, 24);
    HWND labelOnCard = make(L"STATIC", WS_CHILD | WS_VISIBLE, window, 20, 70, 60, 16);
    HWND labelOutside = make(L"STATIC", WS_CHILD | WS_VISIBLE, window, 220, 150, 60, 16);

    // Controls the group box holds as its own children.
    HWND held = make(L"BUTTON", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, groupBox, 110, 20, 80, 24);
    HWND labelHeld = make(L"STATIC", WS_CHILD | WS_VISIBLE, groupBox, 110, 60, 60, 16);

    ASSERT_EQ(attach(std::string(".SHE\0", 5) + testSheet), 0);
    HWND after = make(L"BUTTON", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, window, 20, 150, 80, 24);

    const struct {
        const char* what;
        COLORREF actual;
        COLORREF expected;
    } cases[] = {
        {"the card's middle", pixelOf(groupBox, 100, 95), card},
        {"the card's rounded corner shows the background", pixelOf(groupBox, 0, 0), background},
        {"a button made before, its face", pixelOf(before, 5, 12), button},
        {"a button made before, its corner shows the card", pixelOf(before, 0, 0), card},
        {"a button made after, its face", pixelOf(after, 5, 12), button},
        {"a button made after, its corner shows the background", pixelOf(after, 0, 0), background},
        {"a button the card holds, its corner", pixelOf(held, 0, 0), card},
        {"a label on the card", labelBackground(labelOnCard), card},
        {"a label the card holds", labelBackground(labelHeld), card},
        {"a label beside it", labelBackground(labelOutside), background},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what << std::hex << ": 0x" << c.actual;
    }

    // Unloaded, the engine takes its procedures and its hook along: the windows go on working
    // and later ones are made as usual.
    binding_.unload();
    EXPECT_EQ(GetModuleHandleW(wideText(enginePath_).c_str()), nullptr);
    EXPECT_NE(pixelOf(before, 5, 12), button);
    EXPECT_NE(make(L"BUTTON", WS_CHILD | BS_PUSHBUTTON, window, 0, 0, 10, 10), nullptr);
}

// While a window carries the mark of high contrast the skin steps aside for it and its controls,
// and for a message box that no window owns, which asks the windows of its thread.
TEST_F(SkinEngineTest, StepsAsideWhereTheWindowAsksForTheSystemsColours) {
    placeEngine("skin_engine_under_test.dll");
    ASSERT_TRUE(binding_.bind(folder_, carried_, reasons_));
    HWND window =
        make(windowClass(), WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, nullptr, 0, 0, 300, 200);
    ASSERT_NE(window, nullptr) << "no desktop to make windows on";
    HWND pressable = make(L"BUTTON", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, window, 20, 30, 80, 24);
    // A message box is a window of the system's dialog class with no owner.
    HWND box = make(L"#32770", WS_POPUP | WS_CAPTION, nullptr, 0, 0, 200, 100);
    ASSERT_NE(box, nullptr);
    HWND boxButton = make(L"BUTTON", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, box, 20, 30, 80, 24);
    ASSERT_EQ(attach(std::string(".SHE\0", 5) + testSheet), 0);

    const struct {
        const char* what;
        bool marked;
        bool skinned;
    } steps[] = {
        {"before", false, true},
        {"marked", true, false},
        {"the mark taken off", false, true},
    };
    for (const auto& step : steps) {
        if (step.marked) {
            SetPropW(window, systemColoursMark, window);
        } else {
            RemovePropW(window, systemColoursMark);
        }
        EXPECT_EQ(pixelOf(pressable, 5, 12) == button, step.skinned) << step.what;
        EXPECT_EQ(pixelOf(boxButton, 5, 12) == button, step.skinned) << step.what << ", the box";
        EXPECT_EQ(labelBackground(pressable) == background, step.skinned) << step.what;
    }
}

// The pointer on a push button lights it. Once the pointer rests there the system no longer
// watches for it to leave (Wine polls the pointer for as long as that watch runs), and the button
// stays lit until the pointer moves over another window of the program.
TEST_F(SkinEngineTest, AButtonStaysLitUnwatchedWhileThePointerRestsOnIt) {
    placeEngine("skin_engine_under_test.dll");
    ASSERT_TRUE(binding_.bind(folder_, carried_, reasons_));
    HWND window = make(windowClass(), WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, nullptr,
                       100, 100, 300, 200);
    ASSERT_NE(window, nullptr) << "no desktop to make windows on";
    HWND pushButton =
        make(L"BUTTON", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, window, 20, 30, 80, 24);
    ASSERT_EQ(attach(std::string(".SHE\0", 5) + testSheet), 0);
    SetForegroundWindow(window);
    POINT centre{40, 12};
    ClientToScreen(pushButton, &centre);
    SetCursorPos(centre.x, centre.y);
    ASSERT_TRUE(testing::pumpUntil([&] { return WindowFromPoint(centre) == pushButton; }));
    const auto watched = [] {
        TRACKMOUSEEVENT query{sizeof(TRACKMOUSEEVENT), TME_QUERY, nullptr, 0};
        return TrackMouseEvent(&query) != FALSE && (query.dwFlags & TME_LEAVE) != 0;
    };

    SendMessageW(pushButton, WM_MOUSEMOVE, 0, MAKELPARAM(40, 12));
    EXPECT_NE(pixelOf(pushButton, 5, 12), button) << "lit by the move";
    EXPECT_TRUE(watched());
    EXPECT_TRUE(testing::pumpUntil([&] { return !watched(); })) << "still watched at rest";
    EXPECT_NE(pixelOf(pushButton, 5, 12), button) << "lit while the pointer rests";

    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(250, 150));
    EXPECT_EQ(pixelOf(pushButton, 5, 12), button) << "dark once the pointer moved on";
    EXPECT_FALSE(watched());
}

TEST_F(SkinEngineTest, AnEngineThatCannotServeIsNotBoundAndNotKept) {
    const struct {
        const char* what;
        std::string content; // written as the engine; empty: a built library is copied
        const char* built;
    } cases[] = {
        {"the engine and one byte more",
         std::string(reinterpret_cast<const char*>(carried_.data()), carried_.size()) + '\0',
         nullptr},
        {"a damaged file", std::string("MZ\x90\0\3\0\0\0garbage", 15), nullptr},
        {"an empty file", "", nullptr},
        {"a library without the entry point", "", "skin_test_without_entry.dll"},
        {"no file at all", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reasons_.all.clear();
        if (c.built != nullptr && c.built[0] != '\0') {
            placeEngine(c.built);
        } else if (c.built == nullptr) {
            HANDLE file = CreateFileW(wideText(enginePath_).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, 0, nullptr);
            ASSERT_NE(file, INVALID_HANDLE_VALUE);
            DWORD written = 0;
            WriteFile(file, c.content.data(), static_cast<DWORD>(c.content.size()), &written,
                      nullptr);
            CloseHandle(file);
        }
        EXPECT_FALSE(binding_.bind(folder_, carried_, reasons_));
        EXPECT_FALSE(binding_.isBound());
        EXPECT_EQ(binding_.attachRes(bytesOf(".SHE"), SkinAttachArguments{}), -1);
        EXPECT_EQ(GetModuleHandleW(wideText(enginePath_).c_str()), nullptr);
        // Why the program's folder was passed over: no file there, or another file than ours.
        const bool nothingThere = c.built != nullptr && c.built[0] == '\0';
        EXPECT_TRUE(reasons_.holds(ReasonTopic::skin,
                                   (nothingThere ? "no engine to trust in "
                                                 : "a file that is not the carried engine "
                                                   "passed over in ") +
                                       folder_))
            << ::testing::PrintToString(reasons_.all);
        DeleteFileW(wideText(enginePath_).c_str());
    }
}

// A file that holds exactly the carried bytes and still cannot serve: the reason names the step
// and what the system said, its number first. The carried engine is the file itself here, as
// with a damaged build.
TEST_F(SkinEngineTest, ACarriedEngineThatCannotServeSaysWhyWithTheSystemsNumber) {
    const struct {
        const char* what;
        const char* built; // copied into the folder; null: `content` written there
        std::string content;
        const char* step;
        const char* said;
    } cases[] = {
        {"no library", nullptr, std::string("MZ\x90\0\3\0\0\0garbage", 15),
         "not loaded: ", "SkinH_EL.dll - error 193"},
        {"no entry point", "skin_test_without_entry.dll", "", "the engine has no SkinH_AttachRes",
         " - error 127"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reasons_.all.clear();
        std::vector<std::byte> carried;
        if (c.built != nullptr) {
            placeEngine(c.built);
            carried = contentOf(enginePath_);
        } else {
            carried = bytesOf(c.content);
            ASSERT_TRUE(writeNewHiddenFile(enginePath_, carried));
        }
        EXPECT_FALSE(binding_.bind(folder_, carried, reasons_));
        EXPECT_TRUE(std::ranges::any_of(reasons_.all,
                                        [&](const vintrale::testing::NotedReason& noted) {
                                            return noted.topic == ReasonTopic::skin &&
                                                   noted.message.starts_with(c.step) &&
                                                   noted.message.find(c.said) != std::string::npos;
                                        }))
            << ::testing::PrintToString(reasons_.all);
        SetFileAttributesW(wideText(enginePath_).c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(wideText(enginePath_).c_str());
    }
}

TEST_F(SkinEngineTest, AnEngineInTheCurrentFolderIsNeverRun) {
    // A good engine where the program is started from, none in the program's folder.
    const std::string elsewhere = folder_ + "-current";
    ASSERT_TRUE(CreateDirectoryW(wideText(elsewhere).c_str(), nullptr));
    const std::string planted = joinPath(elsewhere, skinEngineFileName);
    ASSERT_TRUE(CopyFileW(wideText(besideThisProgram("skin_engine_under_test.dll")).c_str(),
                          wideText(planted).c_str(), TRUE));
    wchar_t before[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryW(wideText(elsewhere).c_str()));

    const bool bound = binding_.bind(folder_, carried_, reasons_);
    const bool boundWithoutFolder = binding_.bind(std::nullopt, carried_, reasons_);

    SetCurrentDirectoryW(before);
    binding_.unload();
    DeleteFileW(wideText(planted).c_str());
    RemoveDirectoryW(wideText(elsewhere).c_str());
    EXPECT_FALSE(bound);
    EXPECT_FALSE(boundWithoutFolder);
}

} // namespace
} // namespace vintrale::win32
