#include <QApplication>
#include <gtest/gtest.h>

// One QApplication for the whole test binary, on the offscreen platform unless the caller chose
// another, so window tests run without a display, and with desktop settings of its own.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The desktop's settings (high contrast among them) are the test's own, kept in memory: a
    // developer's desktop must not change what a window test sees.
    qputenv("GSETTINGS_BACKEND", "memory");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
