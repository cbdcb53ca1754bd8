#include "win32/app/program.h"
#include "win32/app/program_location.h"
#include "win32/system/fatal_error.h"

namespace vintrale::win32 {

Program::Program(HINSTANCE instance, ProgramLocation location, StartupSteps startupSteps)
    : window_(instance), windowLayer_(window_),
      handlers_(windowLayer_, system_, std::move(location), startupSteps) {}

bool Program::createMainWindow() {
    bindHandlers();
    window_.setTrayMenuOwner(system_.trayIcon().window());
    return window_.create();
}

int startRoutine(HINSTANCE instance) {
    const PathParts parts = splitExecutablePath(currentExecutablePath());
    // Relative paths of ours resolve beside the executable, wherever it was started from.
    if (const std::wstring folder = workingFolderOf(parts); !folder.empty()) {
        SetCurrentDirectoryW(folder.c_str());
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
