#pragma once

#include "common/handlers/handlers.h"
#include "win32/system/system_layer.h"
#include "win32/window/main_window.h"
#include "win32/window/window_layer.h"

namespace vintrale::win32 {

// The program with its Win32 front end: the handlers and their state, the two layers they reach
// the window and the system through, and the window whose events are bound to them.
class Program {
public:
    Program(HINSTANCE instance, ProgramLocation location, StartupSteps startupSteps = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the main window hidden and binds every handler to its events; false when the
    // window could not be made, with the call that failed noted as the reason.
    bool createMainWindow();

    Handlers& handlers() { return handlers_; }
    SystemLayer& system() { return system_; }
    MainWindow& mainWindow() { return window_; }
    WindowLayer& windowLayer() { return windowLayer_; }

private:
    void bindHandlers();

    SystemLayer system_;
    MainWindow window_;
    WindowLayer windowLayer_;
    Handlers handlers_;
};

// The whole program: fixes its location and working folder, makes the formats, loads the
// window, runs the event loop and returns the exit status (0 after every orderly end).
int startRoutine(HINSTANCE instance);

} // namespace vintrale::win32
