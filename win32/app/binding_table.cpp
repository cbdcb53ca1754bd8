/*
 * Each window event, and each tray event and tray-availability change from the system layer, is
 * routed by a lambda to Handlers itself or to its tray, run or churn-timer part. The lambdas hold
 * pointers to those parts, so the parts are shared with the handlers rather than copied.
 */
#include "win32/app/program.h"

namespace vintrale::win32 {

// Every event of the window that the program answers, and the handler that answers it. Nothing
// else is bound anywhere.
void Program::bindHandlers() {
    Handlers* handlers = &handlers_;
    TrayBehaviour* tray = &handlers_.trayBehaviour();
    RunControl* run = &handlers_.runControl();
    ChurnTimer* churnTimer = &handlers_.churnTimer();
    MainWindowEvents& events = window_.events();

    events.created = [handlers] {
        handlers->onMainWindowCreated();
    };
    events.closeQuery = [tray] {
        return tray->onCloseQuery();
    };
    events.sessionEndQuery = [tray](bool mayAsk) {
        return tray->onSessionEndQuery(mayAsk);
    };
    events.sessionEnded = [tray] {
        tray->onSessionEnded();
    };
    events.destroying = [tray] {
        tray->onWindowDestroying();
    };
    // Tray clicks and tray availability reach the program through the system layer, not the
    // window, so they are bound there.
    system_.setTrayEventHandler([tray](TrayEvent event) { tray->onTrayEvent(event); });
    system_.setTrayAvailabilityHandler(
        [tray](bool available) { tray->onTrayAvailabilityChanged(available); });
    events.showWindowSelected = [tray] {
        tray->onShowWindowSelected();
    };
    events.exitSelected = [tray] {
        tray->onExitSelected();
    };
    // Start/stop goes to the run control; copy and trend go to the handlers.
    events.clicked = [handlers, run](Button button) {
        switch (button) {
        case Button::startStop:
            run->onStartStopClicked();
            return;
        case Button::copy:
            handlers->onCopyClicked();
            return;
        case Button::trend:
            handlers->onTrendClicked();
            return;
        }
    };
    events.timerExpired = [churnTimer] {
        churnTimer->onExpired();
    };
}

} // namespace vintrale::win32
