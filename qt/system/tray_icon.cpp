#include "qt/system/tray_icon.h"

#include "common/core/tip_text.h"
#include "qt/system/carried_files.h"
#include "qt/system/icon_file.h"
#include "qt/system/utf8.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QTimer>
#include <chrono>

namespace vintrale::qt {

namespace {

QString cutTip(const QString& tipText) {
    return toQString(cutTipText(toUtf8(tipText)));
}

TrayActivation activationOf(int reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return TrayActivation::trigger;
    case QSystemTrayIcon::DoubleClick:
        return TrayActivation::doubleClick;
    case QSystemTrayIcon::Context:
        return TrayActivation::context;
    default:
        return TrayActivation::other;
    }
}

std::function<bool()>& availabilityProbe() {
    static std::function<bool()> probe;
    return probe;
}

} // namespace

TrayIcon::TrayIcon() : trayAvailable_(isTrayAvailable()) {
    sinceStart_.start();
    // The X11 platform tells when the tray's selection owner changes: a panel that crashes, is
    // restarted or replaced. Qt watches the same signal to dock its icons again. Elsewhere it
    // does not exist, and a slow look once in a while takes its place. (The native interface is
    // a QObject as its first and only base; the header that declares it is private.)
    auto* platform = reinterpret_cast<QObject*>(QGuiApplication::platformNativeInterface());
    if (platform != nullptr &&
        platform->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0) {
        connect(platform, SIGNAL(systemTrayWindowChanged(QScreen*)), this,
                SLOT(recheckAvailability()));
    } else if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &TrayIcon::recheckAvailability);
        poll->start(std::chrono::seconds(2));
    }
}

void TrayIcon::recheckAvailability() {
    const bool available = isTrayAvailable();
    if (available != trayAvailable_) {
        trayAvailable_ = available;
        if (events_ != nullptr) {
            raiseEvent(events_->trayAvailabilityChanged, available);
        }
    }
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::setTrayIcon(const QByteArray& iconData, const QString& tipText) {
    const QIcon icon = iconFromFileData(iconData);
    if (icon.isNull()) {
        if (shown_) {
            shown_->hide();
            shown_.reset();
        }
        return;
    }
    const QString tip = cutTip(tipText);
    if (shown_) {
        // Changed in place: the notification area never holds two icons of ours.
        shown_->setIcon(icon);
        shown_->setToolTip(tip);
        return;
    }
    // No setContextMenu: the menu is the window's, popped by its handler of the context request.
    shown_ = std::make_unique<QSystemTrayIcon>(icon);
    shown_->setToolTip(tip);
    connect(shown_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { onActivated(reason); });
    shown_->show();
}

bool TrayIcon::isShown() const {
    return shown_ != nullptr;
}

QString TrayIcon::tip() const {
    return shown_ ? shown_->toolTip() : QString();
}

void TrayIcon::onActivated(int reason) {
    // The clicks are timed as they arrive; the events they make wait for the event loop.
    const std::vector<TrayEvent> events =
        pairing_.eventsFor(activationOf(reason), nowMs(), QApplication::doubleClickInterval());
    for (const TrayEvent event : events) {
        QMetaObject::invokeMethod(
            this,
            [this, event] {
                if (events_ != nullptr) {
                    raiseEvent(events_->trayEvent, event);
                }
            },
            Qt::QueuedConnection);
    }
}

std::int64_t TrayIcon::nowMs() const {
    return clock_ ? clock_() : sinceStart_.elapsed();
}

QByteArray trayIconData() {
    return carriedFile(QString::fromLatin1(trayIconResource));
}

bool isTrayAvailable() {
    if (availabilityProbe()) {
        return availabilityProbe()();
    }
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void setTrayAvailabilityProbe(std::function<bool()> probe) {
    availabilityProbe() = std::move(probe);
}

} // namespace vintrale::qt
