#include "qt/app/program.h"
#include "qt/system/message_box.h"
#include "tests/support/qt_seams.h"

#include <gtest/gtest.h>
#include <iostream>
#include <new>

namespace vintrale::qt {
namespace {

// Loads the window of a program whose created event runs out of memory in its first step: the
// skin step finds no engine, and the error box it raises is the allocation that fails.
void loadWindowRunningOutOfMemory() {
    int boxes = 0;
    const testing::ScriptedMessageBoxes scripted([&boxes](const MessageBoxRequest& request) {
        if (++boxes == 1) {
            throw std::bad_alloc();
        }
        std::cerr << request.caption.toStdString() << ": " << request.text.toStdString()
                  << " style " << static_cast<int>(request.style) << '\n';
        return MessageAnswer::ok;
    });
    Program program{ProgramLocation{"/nonexistent/vintrale", "vintrale"},
                    StartupSteps{.applySkin = true}};
    program.loadMainWindow();
    std::cerr << "the start went on";
}

// Whatever runs out of memory while the window is loaded, the start ends like every road it
// cannot go on from: the error box, then status 255, not an abort.
TEST(WindowLoad, AnAllocationThatFailsEndsWithTheErrorBoxAndStatus255) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(loadWindowRunningOutOfMemory(), ::testing::ExitedWithCode(255),
                "错误: 内存不足.*主窗口.* style 16");
}

} // namespace
} // namespace vintrale::qt
