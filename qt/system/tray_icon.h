#pragma once

#include "common/core/tray_clicks.h"
#include "common/handlers/program_events.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QSystemTrayIcon;

namespace vintrale::qt {

// The main window's notification-area icon (its TrayState: one icon or none). Its clicks and the
// notification area's coming and going reach the program as its events.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    TrayIcon();
    ~TrayIcon() override;

    // Shows, changes or drops the icon. A new icon is built from iconData on every call; empty or
    // unreadable data means no icon. The tip is cut to 62 UTF-8 bytes, never inside a character.
    void setTrayIcon(const QByteArray& iconData, const QString& tipText);
    void removeTrayIcon() { setTrayIcon({}, {}); }

    // Where trayEvent and trayAvailabilityChanged are raised; null raises nothing. Tray events
    // are delivered from the event loop, never from inside the notification area's own mouse
    // handling, so a handler may drop the icon that was clicked. An icon we still hold is docked
    // again by Qt when a tray comes.
    void raiseEventsThrough(const ProgramEvents* events) { events_ = events; }

    bool isShown() const;
    QString tip() const;

    // The icon as the notification area holds it, or null; tests emit its activated() signal.
    QSystemTrayIcon* systemTrayIcon() const { return shown_.get(); }
    // Test hook: the milliseconds clock that tells two clicks from a double-click. An empty
    // function restores the real clock.
    void setClockForTests(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

public slots:
    // Asks the desktop again whether it has a notification area and reports a change. The X11
    // tray is watched (a panel that ends or comes is seen at once); tests call this after
    // changing the probe.
    void recheckAvailability();

private:
    void onActivated(int reason);
    std::int64_t nowMs() const;

    const ProgramEvents* events_ = nullptr;
    std::unique_ptr<QSystemTrayIcon> shown_;
    TrayClickPairing pairing_;
    QElapsedTimer sinceStart_;
    std::function<std::int64_t()> clock_;
    bool trayAvailable_ = false;
};

// The icon file the program carries for the tray.
QByteArray trayIconData();

// Whether the desktop has a notification area to hide into. Tests replace the probe; an empty
// function asks the desktop again.
bool isTrayAvailable();
void setTrayAvailabilityProbe(std::function<bool()> probe);

} // namespace vintrale::qt
