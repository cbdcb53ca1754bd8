/*
 * Connects each signal of the main window, its menu items, buttons and churn timer, and of the
 * tray icon, to one method of the program's handlers. Every lambda captures a plain pointer into
 * handlers_ and names the window as its context object, so Qt drops each connection once the
 * window is destroyed, and no call reaches the handlers after that.
 */
#include "qt/app/program.h"
#include "qt/app/session_end.h"

#include <QAction>
#include <QPushButton>

namespace vintrale {

// Every event of the window that the program answers, and the handler that answers it. Nothing
// else is bound anywhere.
void Program::bindHandlers() {
    MainWindow* window = mainWindow_.get();
    Handlers* handlers = &handlers_;
    QObject::connect(window, &MainWindow::created, window,
                     [handlers] { handlers->onMainWindowCreated(); });

    TrayBehaviour* tray = &handlers_.trayBehaviour();
    // The close query is a callback whose answer the window uses, not a signal, so it is set on
    // the window rather than connected.
    window->setCloseQuery([tray] { return tray->onCloseQuery(); });
    QObject::connect(window, &MainWindow::aboutToCloseForGood, window,
                     [tray] { tray->onWindowDestroying(); });
    // The tray icon belongs to system_, not to the window, yet naming the window as context still
    // ends these connections with the window.
    QObject::connect(&system_.trayIcon(), &TrayIcon::trayEvent, window,
                     [tray](TrayEvent event) { tray->onTrayEvent(event); });
    QObject::connect(&system_.trayIcon(), &TrayIcon::availabilityChanged, window,
                     [tray](bool available) { tray->onTrayAvailabilityChanged(available); });
    QObject::connect(window->showWindowItem(), &QAction::triggered, window,
                     [tray] { tray->onShowWindowSelected(); });
    QObject::connect(window->exitItem(), &QAction::triggered, window,
                     [tray] { tray->onExitSelected(); });
    // Owned by the window, so it goes when the program does.
    new SessionEnd(
        window, [tray](bool mayAsk) { return tray->onSessionEndQuery(mayAsk); },
        [tray] { tray->onSessionEnded(); });
    QObject::connect(window->copyButton(), &QPushButton::clicked, window,
                     [handlers] { handlers->onCopyClicked(); });
    QObject::connect(window->trendButton(), &QPushButton::clicked, window,
                     [handlers] { handlers->onTrendClicked(); });
    RunControl* run = &handlers_.runControl();
    QObject::connect(window->startStopButton(), &QPushButton::clicked, window,
                     [run] { run->onStartStopClicked(); });
    ChurnTimer* churnTimer = &handlers_.churnTimer();
    QObject::connect(&window->churnTimer(), &PeriodTimer::expired, window,
                     [churnTimer] { churnTimer->onExpired(); });
}

} // namespace vintrale
