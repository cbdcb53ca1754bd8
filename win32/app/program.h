#pragma once

#include "common/handlers/handlers.h"
#include "win32/system/system_layer.h"
#include "win32/window/main_window.h"

namespace vintrale::win32 {

// The program with its Win32 front end: the system layer, the main window, which is the handlers'
// window layer, and the handlers, bound to the window's and the tray icon's events
// (bindHandlers).
class Program {
public:
    Program(HINSTANCE instance, ProgramLocation location, StartupSteps startupSteps = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the main window hidden and binds every handler to its events; false when the
    // window could not be made, with the call that failed noted as the reason.
    bool createMainWindow();

    Handlers& handlers() { return handlers_; }
    SystemLayer& system() { return system_; }
    MainWindow& mainWindow() { return window_; }

private:
    SystemLayer system_;
    MainWindow window_;
    Handlers handlers_;
};

// The whole program: fixes its location and working folder, makes the formats, loads the
// window, runs the event loop and returns the exit status (0 after every orderly end).
int startRoutine(HINSTANCE instance);

} // namespace vintrale::win32
