#include "window/accessible_names.h"

#include <QWidget>
#include <array>
#include <utility>

namespace vintrale {

void nameControlsForAssistiveTechnology(QWidget& window) {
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
