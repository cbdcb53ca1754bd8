#pragma once

#include <functional>
#include <memory>

namespace vintrale::qt {

// Whether the desktop asks programs for high contrast, and word when that changes. A Debian 12
// desktop says so in GSettings: GNOME's accessibility switch writes
// org.gnome.desktop.a11y.interface high-contrast (the settings portal has no contrast
// preference before GNOME 45). Where that schema is not installed nothing asks for it.
class DesktopContrast {
public:
    // changed is called from the event loop with the new answer.
    explicit DesktopContrast(std::function<void(bool high)> changed);
    ~DesktopContrast();
    DesktopContrast(const DesktopContrast&) = delete;
    DesktopContrast& operator=(const DesktopContrast&) = delete;

    bool isHigh() const;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

} // namespace vintrale::qt
