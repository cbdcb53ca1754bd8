#include "qt/app/program.h"

#include "qt/system/fatal_error.h"

#include <new>

namespace vintrale {

Program::Program(ProgramLocation location, StartupSteps startupSteps)
    : handlers_(windowLayer_, system_, std::move(location), startupSteps) {}

Program::~Program() = default;

namespace {

// Nothing can go on without the window: like every road the program cannot go on from, this one
// ends with the error box and status 255, not with an abort.
template <typename Step> void orEndForWantOfMemory(Step step) {
    try {
        step();
    } catch (const std::bad_alloc&) {
        fatalError(QStringLiteral("内存不足：无法载入主窗口。"));
    }
}

} // namespace

void Program::createMainWindow() {
    orEndForWantOfMemory([this] { createMainWindowOrThrow(); });
}

void Program::loadMainWindow() {
    orEndForWantOfMemory([this] {
        if (!mainWindow_) {
            createMainWindowOrThrow();
        }
        mainWindow_->load();
    });
}

void Program::createMainWindowOrThrow() {
    mainWindow_ = std::make_unique<MainWindow>();
    windowLayer_.attach(*mainWindow_);
    bindHandlers();
}

} // namespace vintrale
