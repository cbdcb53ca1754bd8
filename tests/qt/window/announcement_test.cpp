#include "qt/system/utf8.h"
#include "tests/support/loaded_window.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

// What the window tells a screen reader that no focus move tells: an announcement, and the new
// caption of the focused button. The events are read as Qt hands them to its bridge to AT-SPI;
// what Orca makes of them is the end-to-end case's.
namespace vintrale::qt {
namespace {

struct SeenEvent {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Id id;
    QAccessible::Role role;
    QString name;
    QAccessibleInterface* parent;
};

// Each event as the bridge reads it when it arrives: the object's interface, its role, name and
// parent then.
SeenEvent seenNow(QAccessibleEvent& event) {
    QAccessibleInterface* accessible = event.accessibleInterface();
    if (accessible == nullptr) {
        return {event.type(), event.object(), 0, QAccessible::NoRole, QString(), nullptr};
    }
    return {event.type(),
            event.object(),
            QAccessible::uniqueId(accessible),
            accessible->role(),
            accessible->text(QAccessible::Name),
            accessible->parent()};
}

class Announcements : public LoadedWindow {
protected:
    std::vector<SeenEvent> ofType(QAccessible::Event type) const {
        std::vector<SeenEvent> found;
        for (const SeenEvent& event : seen) {
            if (event.type == type) {
                found.push_back(event);
            }
        }
        return found;
    }

    std::vector<SeenEvent> seen;
    testing::ObservedAccessibleEvents observed{[this](QAccessibleEvent& event) {
        seen.push_back(seenNow(event));
    }};
};

// Each announcement shows the window's notification once, named by the text, as an object a
// screen reader has not met (one that keeps the names it met would read the last text again),
// and neither the focus nor the window's own texts move.
TEST_F(Announcements, EachAnnouncementShowsTheWindowsNotificationOnceWithItsText) {
    auto* focused = control<QPushButton>("按钮1");
    focused->setFocus();
    const std::string runs[] = {"共2注\n01 02 03 04 05 06 +07\n08 09 10 11 12 13 +14",
                                "共1注\n02 03 04 05 06 07 +08"};
    std::vector<QAccessible::Id> told;
    for (const std::string& tickets : runs) {
        seen.clear();
        window().announce(tickets);
        const std::vector<SeenEvent> shown = ofType(QAccessible::ObjectShow);
        ASSERT_EQ(shown.size(), 1u) << tickets;
        EXPECT_EQ(std::count(told.begin(), told.end(), shown[0].id), 0) << "an object met before";
        told.push_back(shown[0].id);
        EXPECT_EQ(shown[0].role, QAccessible::Notification);
        EXPECT_EQ(shown[0].name, toQString(tickets));
        EXPECT_EQ(shown[0].parent, QAccessible::queryAccessibleInterface(&window()));
        EXPECT_NE(shown[0].object, nullptr);
        EXPECT_FALSE(shown[0].object->isWidgetType()) << "nothing shows on screen";
        EXPECT_TRUE(ofType(QAccessible::Focus).empty());
    }
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(toUtf8(window().windowTitle()), "Vintrale");
}

// A caption change of the focused button lands the focus on a new accessible object of it,
// which a screen reader reads as a focus move: with the new caption. A button without the focus
// only changes its name.
TEST_F(Announcements, AFocusedButtonsNewCaptionIsReadAsTheFocusComingToIt) {
    struct Case {
        Button button;
        const char* objectName;
        bool focused;
    };
    const Case cases[] = {
        {Button::startStop, "按钮1", true},
        {Button::startStop, "按钮1", false},
        {Button::copy, "按钮2", true},
    };
    for (const Case& c : cases) {
        auto* button = control<QPushButton>(c.objectName);
        (c.focused ? button : control<QWidget>("编辑框2"))->setFocus();
        const QAccessible::Id before =
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(button));
        seen.clear();

        window().setButtonCaption(c.button, "停止算号");

        const std::vector<SeenEvent> focus = ofType(QAccessible::Focus);
        if (!c.focused) {
            EXPECT_TRUE(focus.empty()) << c.objectName;
            EXPECT_EQ(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(button)), before);
            continue;
        }
        ASSERT_EQ(focus.size(), 1u) << c.objectName;
        EXPECT_EQ(focus[0].object, button);
        EXPECT_NE(focus[0].id, before) << "a screen reader reads no focus it already holds";
        EXPECT_EQ(focus[0].role, QAccessible::Button);
        EXPECT_EQ(focus[0].name, QStringLiteral("停止算号"));
        EXPECT_EQ(QApplication::focusWidget(), button);
    }
}

} // namespace
} // namespace vintrale::qt
