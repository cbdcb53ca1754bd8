#include "common/handlers/tray_behaviour.h"

namespace vintrale {

namespace {

constexpr std::string_view programTip = "Vintrale";

} // namespace

TrayBehaviour::TrayBehaviour(WindowLayer& window, SystemLayer& system)
    : window_(window), system_(system) {}

bool TrayBehaviour::askToMinimise() const {
    return system_.showMessageBox("是否最小化到系统托盘", "提示！", MessageStyle::askYesNo) ==
           MessageAnswer::yes;
}

void TrayBehaviour::goToTray() {
    if (!system_.isTrayAvailable()) {
        // Hidden without an icon, the window could never be brought back: it stays on the task
        // bar instead.
        system_.removeTrayIcon();
        window_.minimise();
        return;
    }
    window_.setShownOnScreen(false);
    system_.setTrayIcon(programTip);
}

bool TrayBehaviour::onCloseQuery() {
    if (!askToMinimise()) {
        return true;
    }
    goToTray();
    return false;
}

void TrayBehaviour::onTrayEvent(TrayEvent event) {
    if (event == TrayEvent::doubleClick) {
        window_.setShownOnScreen(!window_.isShownOnScreen());
        if (window_.isShownOnScreen()) {
            system_.removeTrayIcon();
        } else {
            system_.setTrayIcon(window_.caption());
        }
        return;
    }
    if (event == TrayEvent::context) {
        window_.popUpTrayMenu();
    }
}

void TrayBehaviour::onShowWindowSelected() {
    window_.setShownOnScreen(true);
    system_.removeTrayIcon();
}

void TrayBehaviour::onExitSelected() {
    window_.destroyQueued();
}

// The icon must go before the window does: while one is shown, the loop would not end.
void TrayBehaviour::onWindowDestroying() {
    windowGone_ = true;
    system_.removeTrayIcon();
}

void TrayBehaviour::onTrayAvailabilityChanged(bool available) {
    // The icon stays in TrayState: the next tray that comes shows it again.
    if (!available && !window_.isShownOnScreen() && !windowGone_) {
        window_.minimise();
    }
}

bool TrayBehaviour::onSessionEndQuery(bool mayAsk) {
    // Without leave to ask, nobody can answer Yes, so nothing is objected to.
    if (!mayAsk || !askToMinimise()) {
        return false;
    }
    goToTray();
    return true;
}

void TrayBehaviour::onSessionEnded() {
    window_.destroyQueued();
}

} // namespace vintrale
