#pragma once

#include "app/program.h"
#include "platform/message_box.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace vintrale {

// A program whose main window is loaded (created event included) but never shown, with every
// message box answered No, and its controls found by their declared names.
class LoadedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        setMessageBoxScript([](const MessageBoxRequest&) { return MessageAnswer::no; });
        program.loadMainWindow();
        QApplication::setActiveWindow(&window());
    }
    void TearDown() override { setMessageBoxScript({}); }

    MainWindow& window() { return program.mainWindow(); }
    template <typename T> T* control(const char* name) {
        auto* found = window().findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    Program program{ProgramLocation{"/opt/vintrale", "vintrale"}};
};

} // namespace vintrale
