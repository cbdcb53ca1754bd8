#pragma once

#include <QPalette>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace vintrale::qt {

// What high contrast changes: the skin's style sheet is set aside for the whole application, the
// window's own colours (white edit boxes, black labels) give way to the desktop's palette, and
// the results box draws its numbers in two of that palette's inks. Off, all of it comes back as
// it was.
class HighContrastLook {
public:
    explicit HighContrastLook(QWidget& window) : window_(window) {}

    void set(bool on);
    bool isOn() const { return on_; }
    // A skin laid over the application while the look is on (at start-up, after the window was
    // made) is set aside too.
    void setAsideNewSheet();

private:
    void takeDesktopPalettes();
    void giveBackOwnPalettes();

    QWidget& window_;
    bool on_ = false;
    QString setAsideSheet_;
    std::vector<std::pair<QPointer<QWidget>, QPalette>> ownPalettes_;
};

} // namespace vintrale::qt
