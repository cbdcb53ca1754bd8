#pragma once

#include "qt/app/program.h"
#include "qt/system/message_box.h"
#include "tests/support/qt_seams.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace vintrale::qt {

// A program whose main window is loaded (created event included) but never shown, with every
// message box answered No, and its controls found by their declared names.
class LoadedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        program.loadMainWindow();
        QApplication::setActiveWindow(&window());
    }

    MainWindow& window() { return program.mainWindow(); }
    template <typename T> T* control(const char* name) {
        auto* found = window().findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    testing::ScriptedMessageBoxes boxes{[](const MessageBoxRequest&) {
        return MessageAnswer::no;
    }};
    Program program{ProgramLocation{"/opt/vintrale", "vintrale"}};
};

} // namespace vintrale::qt
