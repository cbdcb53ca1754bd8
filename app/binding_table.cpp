/*
 * Program::bindHandlers wires the window's events to their handlers: the created event, the close
 * query, tray icon events, menu items, buttons, the draw timer and the session's end. Each lambda
 * captures a raw pointer into handlers_ or its parts. Every connection uses the window as context,
 * so Qt drops them all when the window is destroyed.
 */
#include "app/program.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QSessionManager>

namespace vintrale {

// Every event of the window that the program answers, and the handler that answers it. Nothing
// else is bound anywhere.
void Program::bindHandlers() {
    // loadMainWindowOrThrow calls this before mainWindow_->load(), so the created event already
    // has its handler when it is raised.
    MainWindow* window = mainWindow_.get();
    Handlers* handlers = &handlers_;
    QObject::connect(window, &MainWindow::created, window,
                     [handlers] { handlers->onMainWindowCreated(); });

    TrayBehaviour* tray = &handlers_.trayBehaviour();
    // The close query is a stored callback, not a signal, because its bool answer decides whether
    // the close goes ahead.
    window->setCloseQuery([tray] { return tray->onCloseQuery(); });
    QObject::connect(window, &MainWindow::aboutToCloseForGood, window,
                     [tray] { tray->onWindowDestroying(); });
    QObject::connect(&system_.trayIcon(), &TrayIcon::trayEvent, window,
                     [tray](int type) { tray->onTrayEvent(type); });
    QObject::connect(&system_.trayIcon(), &TrayIcon::availabilityChanged, window,
                     [tray](bool available) { tray->onTrayAvailabilityChanged(available); });
    QObject::connect(window->showWindowItem(), &QAction::triggered, window,
                     [tray] { tray->onShowWindowSelected(); });
    QObject::connect(window->exitItem(), &QAction::triggered, window,
                     [tray] { tray->onExitSelected(); });
    // The session's end asks as a close does; the manager is only valid during the call.
    QObject::connect(
        qGuiApp, &QGuiApplication::commitDataRequest, window,
        [tray](QSessionManager& manager) {
            // Read before the query, so the handler knows whether it may show a box.
            const bool mayAsk = manager.allowsInteraction();
            const bool objects = tray->onSessionEndQuery(mayAsk);
            if (mayAsk) {
                // Releases the interaction only when it was granted.
                manager.release();
            }
            if (objects) {
                // A handler that objects cancels the session's end.
                manager.cancel();
            }
        },
        Qt::DirectConnection);
    QObject::connect(window->copyButton(), &QPushButton::clicked, window,
                     [handlers] { handlers->onCopyClicked(); });
    QObject::connect(window->trendButton(), &QPushButton::clicked, window,
                     [handlers] { handlers->onTrendClicked(); });
    RunControl* run = &handlers_.runControl();
    QObject::connect(window->startStopButton(), &QPushButton::clicked, window,
                     [run] { run->onStartStopClicked(); });
    DrawTimer* drawTimer = &handlers_.drawTimer();
    QObject::connect(&window->drawTimer(), &PeriodTimer::expired, window,
                     [drawTimer] { drawTimer->onExpired(); });
}

} // namespace vintrale
