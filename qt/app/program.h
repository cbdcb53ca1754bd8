#pragma once

#include "common/core/program_location.h"
#include "common/handlers/handlers.h"
#include "qt/system/system_layer.h"
#include "qt/window/main_window.h"
#include "qt/window/window_layer.h"

#include <memory>

namespace vintrale {

// The program with its Qt front end: the handlers and their state, the two layers they reach
// the window and the system through, and the window whose events are bound to them. Tests make a
// fresh one per case.
class Program {
public:
    explicit Program(ProgramLocation location, StartupSteps startupSteps = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the main window and binds every handler to it, without raising any event yet, so
    // that the caller can follow the window's end from its created event on.
    void createMainWindow();
    // Creates the main window unless createMainWindow did, raises the created event and shows
    // the window unless the created event destroyed it.
    void loadMainWindow();
    // Runs once, after the event loop: frees the formats.
    void exitCleanup() { handlers_.exitCleanup(); }

    Handlers& handlers() { return handlers_; }
    const ProgramLocation& location() const { return handlers_.location(); }
    RunState& runState() { return handlers_.runState(); }
    const CharFormats& formats() const { return handlers_.formats(); }
    RandomSource& randomSource() { return handlers_.randomSource(); }
    ResultsDisplay& resultsDisplay() { return handlers_.resultsDisplay(); }
    RunControl& runControl() { return handlers_.runControl(); }
    TrayBehaviour& trayBehaviour() { return handlers_.trayBehaviour(); }
    QtSystemLayer& system() { return system_; }
    TrayIcon& trayIcon() { return system_.trayIcon(); }
    // Exists from createMainWindow or loadMainWindow on.
    bool hasMainWindow() const { return mainWindow_ != nullptr; }
    MainWindow& mainWindow() { return *mainWindow_; }

private:
    void createMainWindowOrThrow();
    void bindHandlers();

    QtSystemLayer system_;
    QtWindowLayer windowLayer_;
    Handlers handlers_;
    std::unique_ptr<MainWindow> mainWindow_;
};

// The whole program: fixes its location, makes the formats, loads the window, runs the event
// loop and returns its exit status (0 after every orderly end).
// programName is what the program was started as (argv[0]); the rest of the command line is not
// looked at.
int startRoutine(const char* programName);

} // namespace vintrale
