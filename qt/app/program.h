#pragma once

#include "common/core/program_location.h"
#include "common/handlers/handlers.h"
#include "qt/system/desktop_contrast.h"
#include "qt/system/system_layer.h"
#include "qt/window/main_window.h"

#include <memory>

namespace vintrale::qt {

// The program with its Qt front end: the system layer, the main window, which is the handlers'
// window layer, and the handlers, bound to the window's, the tray icon's and the session's events
// (bindHandlers). Tests make a fresh one per case.
class Program {
public:
    explicit Program(ProgramLocation location, StartupSteps startupSteps = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the main window, then the handlers over it, and binds them to every event without
    // raising any yet, so that the caller can follow the window's end from its created event on.
    void createMainWindow();
    // Creates the main window unless createMainWindow did, raises the created event and shows
    // the window unless the created event destroyed it.
    void loadMainWindow();
    // Runs once, after the event loop: frees the formats.
    void exitCleanup();

    const ProgramLocation& location() const { return location_; }
    SystemLayer& system() { return system_; }
    TrayIcon& trayIcon() { return system_.trayIcon(); }
    // The window and the handlers exist from createMainWindow or loadMainWindow on.
    bool hasMainWindow() const { return mainWindow_ != nullptr; }
    MainWindow& mainWindow() { return *mainWindow_; }
    Handlers& handlers() { return *handlers_; }
    RunState& runState() { return handlers_->runState(); }
    const CharFormats& formats() const { return handlers_->formats(); }
    RandomSource& randomSource() { return handlers_->randomSource(); }
    ResultsDisplay& resultsDisplay() { return handlers_->resultsDisplay(); }
    RunControl& runControl() { return handlers_->runControl(); }
    TrayBehaviour& trayBehaviour() { return handlers_->trayBehaviour(); }

private:
    void createMainWindowOrThrow();

    SystemLayer system_;
    ProgramLocation location_;
    StartupSteps startupSteps_;
    // The handlers are made over the window, which needs the application first and whose want of
    // memory is fatal; the window goes before them, so no event it raises on its way out reaches
    // handlers already gone.
    std::unique_ptr<Handlers> handlers_;
    std::unique_ptr<MainWindow> mainWindow_;
    // Goes first, so no word of the desktop reaches a window already gone.
    std::unique_ptr<DesktopContrast> desktopContrast_;
};

// The whole program: fixes its location, loads the window with the handlers and their formats,
// runs the event loop and returns its exit status (0 after every orderly end).
// programName is what the program was started as (argv[0]); the rest of the command line is not
// looked at.
int startRoutine(const char* programName);

} // namespace vintrale::qt
