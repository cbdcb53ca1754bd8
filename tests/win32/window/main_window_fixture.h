#pragma once

// The program's Win32 window as a test sees it: loaded as at start-up, under Wine.

#include "tests/win32/window_support/message_pump.h"
#include "win32/app/program.h"
#include "win32/system/wide_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vintrale::win32::testing {

inline std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The program's window, loaded as at start-up (without the skin and the guard), with its
// clicks and close queries recorded instead of answered where a test says so.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : program(GetModuleHandleW(nullptr), ProgramLocation{}) {}

    void SetUp() override {
        ASSERT_TRUE(program.createMainWindow());
        window().load();
        pumpMessages();
    }
    void TearDown() override {
        if (window().handle() != nullptr) {
            window().events().closeQuery = nullptr;
            DestroyWindow(window().handle());
        }
        pumpMessages();
    }

    MainWindow& window() { return program.mainWindow(); }
    vintrale::WindowLayer& layer() { return program.mainWindow(); }
    HWND control(std::string_view name) { return window().control(name); }
    // The names as a test writes them, beside the texts it reads from the controls.
    HWND control(std::wstring_view name) { return window().control(utf8Text(name)); }
    void recordClicks() {
        window().events().clicked = [this](Button button) {
            clicks.push_back(button);
        };
    }

    Program program;
    std::vector<Button> clicks;
};

} // namespace vintrale::win32::testing
