#include "qt/window/accessible_names.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <array>
#include <utility>

namespace vintrale {

namespace {

// A plain top-level widget reads as a filler panel to assistive technology; the main window is a
// window, found by its caption like any other.
QAccessibleInterface* mainWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("vintrale::MainWindow") && object && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void nameControlsForAssistiveTechnology(QWidget& window) {
    static const bool registered = [] {
        QAccessible::installFactory(mainWindowFactory);
        return true;
    }();
    (void)registered;
    // Each says what the box holds, in the words of the labels beside it.
    static const std::array<std::pair<const char*, const char*>, 6> names{{
        {"超级编辑框1", "选号结果"},
        {"编辑框2", "注数"},
        {"编辑框1", "定时秒数"},
        {"分组框1", "操作"},
        {"分组框2", "注数"},
        {"分组框3", "定时"},
    }};
    for (const auto& [objectName, accessibleName] : names) {
        if (auto* control = window.findChild<QWidget*>(QString::fromUtf8(objectName))) {
            control->setAccessibleName(QString::fromUtf8(accessibleName));
        }
    }
}

} // namespace vintrale
