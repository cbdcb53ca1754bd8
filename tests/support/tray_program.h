#pragma once

#include "qt/app/program.h"
#include "qt/system/clipboard.h"
#include "qt/system/message_box.h"
#include "qt/system/tray_icon.h"
#include "tests/support/qt_seams.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace vintrale::qt {

// A message box as the player would see it.
struct Box {
    QString text;
    QString caption;
    MessageStyle style;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << '"' << box.text.toStdString() << "\" / \"" << box.caption.toStdString() << "\" / "
               << static_cast<int>(box.style);
}

// A started program whose message boxes are answered by `answer` and recorded in `shown`, on a
// desktop that has a notification area unless a test says otherwise.
class TrayProgram : public ::testing::Test {
protected:
    void SetUp() override {
        program.loadMainWindow();
        QApplication::setActiveWindow(&window());
        shown.clear();
    }

    MainWindow& window() { return program.mainWindow(); }
    TrayIcon& tray() { return program.trayIcon(); }

    // Closes the window with the answer Yes, so it goes to the tray.
    void closeToTray() {
        answer = MessageAnswer::yes;
        window().requestClose();
        shown.clear();
    }

    std::vector<Box> shown;
    MessageAnswer answer = MessageAnswer::no;
    bool trayAvailable = true;
    testing::ProbedTrayAvailability trayProbe{[this] {
        return trayAvailable;
    }};
    testing::ScriptedMessageBoxes boxes{[this](const MessageBoxRequest& request) {
        shown.push_back({request.text, request.caption, request.style});
        return answer;
    }};
    Program program{ProgramLocation{"/opt/vintrale", "vintrale"}};
};

inline const Box minimiseQuestion{QStringLiteral("是否最小化到系统托盘"), QStringLiteral("提示！"),
                                  MessageStyle::askYesNo};

} // namespace vintrale::qt
