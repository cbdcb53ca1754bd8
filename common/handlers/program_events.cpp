/*
 * Turns the handlers into the one ProgramEvents struct both front ends raise. Each event becomes a
 * lambda that captures a pointer to the handler that answers it, and passes its arguments and
 * result through unchanged. The pointers are taken once, here, so the returned struct holds no
 * copy of any handler and works only while the Handlers object lives.
 */
#include "common/handlers/program_events.h"

#include "common/handlers/handlers.h"

namespace vintrale {

ProgramEvents bindHandlers(Handlers& handlers) {
    Handlers* all = &handlers;
    TrayBehaviour* tray = &handlers.trayBehaviour();
    RunControl* run = &handlers.runControl();
    ChurnTimer* churnTimer = &handlers.churnTimer();

    ProgramEvents events;
    events.created = [all] {
        all->onMainWindowCreated();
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
    events.trayEvent = [tray](TrayEvent event) {
        tray->onTrayEvent(event);
    };
    events.trayAvailabilityChanged = [tray](bool available) {
        tray->onTrayAvailabilityChanged(available);
    };
    events.showWindowSelected = [tray] {
        tray->onShowWindowSelected();
    };
    events.exitSelected = [tray] {
        tray->onExitSelected();
    };
    // Start and stop go to the run control, copy and trend to Handlers itself; a button value
    // outside these three does nothing.
    events.clicked = [all, run](Button button) {
        switch (button) {
        case Button::startStop:
            run->onStartStopClicked();
            return;
        case Button::copy:
            all->onCopyClicked();
            return;
        case Button::trend:
            all->onTrendClicked();
            return;
        }
    };
    events.timerExpired = [churnTimer] {
        churnTimer->onExpired();
    };
    return events;
}

} // namespace vintrale
