#include "qt/window/accessible_names.h"

#include "common/window/accessible_names.h"
#include "qt/system/utf8.h"
#include "qt/window/main_window.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace vintrale::qt {

namespace {

// A plain top-level widget reads as a filler panel to assistive technology; the main window is a
// window, found by its caption like any other.
QAccessibleInterface* mainWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(MainWindow::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType()) {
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
    for (const auto& [objectName, accessibleName] : accessibleNames) {
        if (auto* control = window.findChild<QWidget*>(toQString(objectName))) {
            control->setAccessibleName(toQString(accessibleName));
        }
    }
}

} // namespace vintrale::qt
