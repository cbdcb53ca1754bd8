#include "common/handlers/program_events.h"
#include "common/handlers/reason_texts.h"
#include "win32/app/program.h"
#include "win32/app/program_location.h"
#include "win32/system/debug_output_reasons.h"
#include "win32/system/fatal_error.h"
#include "win32/system/system_error.h"
#include "win32/system/wide_text.h"

namespace vintrale::win32 {

Program::Program(HINSTANCE instance, ProgramLocation location, StartupSteps startupSteps)
    : window_(instance), handlers_(window_, system_, std::move(location), startupSteps) {}

// The tray icon outlives the window whose events it raises.
Program::~Program() {
    system_.trayIcon().raiseEventsThrough(nullptr);
}

bool Program::createMainWindow() {
    window_.events() = bindHandlers(handlers_);
    system_.trayIcon().raiseEventsThrough(&window_.events());
    window_.setTrayMenuOwner(system_.trayIcon().window());
    if (window_.create()) {
        return true;
    }
    // The box that follows can only say that the window could not be made.
    const MainWindow::CreationFailure& failure = window_.creationFailure();
    system_.reasons().note(
        ReasonTopic::start,
        why::mainWindowNotMade(failure.call, failure.error != ERROR_SUCCESS
                                                 ? systemErrorCause(failure.error)
                                                 : std::string()));
    return false;
}

int startRoutine(HINSTANCE instance) {
    const PathParts parts = splitExecutablePath(currentExecutablePath());
    // Relative paths of ours resolve beside the executable, wherever it was started from.
    if (const std::wstring folder = workingFolderOf(parts); !folder.empty()) {
        if (SetCurrentDirectoryW(folder.c_str()) == 0) {
            const DWORD error = GetLastError();
            debugOutputReasons().note(
                ReasonTopic::start,
                why::staysInWorkingFolder(utf8Text(folder), systemErrorCause(error)));
        }
    }
    Program program(instance, programLocationOf(parts),
                    StartupSteps{.applySkin = true, .refuseSecondInstance = true});
    if (!program.createMainWindow()) {
        program.system().fatalError("主窗口无法创建。");
        return fatalExitCode;
    }
    program.mainWindow().load();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    program.handlers().exitCleanup();
    // Bound by the skin step at start-up; unloaded only after the exit clean-up.
    program.system().unloadSkinEngine();
    return 0;
}

} // namespace vintrale::win32
