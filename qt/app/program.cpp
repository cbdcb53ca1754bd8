#include "qt/app/program.h"

#include "common/handlers/program_events.h"
#include "qt/app/session_end.h"
#include "qt/system/fatal_error.h"

#include <new>

namespace vintrale::qt {

Program::Program(ProgramLocation location, StartupSteps startupSteps)
    : location_(std::move(location)), startupSteps_(startupSteps) {}

// The tray icon outlives the window whose events it raises.
Program::~Program() {
    system_.trayIcon().raiseEventsThrough(nullptr);
}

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

void Program::exitCleanup() {
    if (handlers_) {
        handlers_->exitCleanup();
    }
}

void Program::createMainWindowOrThrow() {
    mainWindow_ = std::make_unique<MainWindow>();
    handlers_ = std::make_unique<Handlers>(*mainWindow_, system_, location_, startupSteps_);
    ProgramEvents& events = mainWindow_->events();
    events = bindHandlers(*handlers_);
    system_.trayIcon().raiseEventsThrough(&events);
    // Owned by the window, so it goes when the window does.
    new SessionEnd(mainWindow_.get(), events);
    MainWindow* window = mainWindow_.get();
    desktopContrast_ =
        std::make_unique<DesktopContrast>([window](bool high) { window->setHighContrast(high); });
    window->setHighContrast(desktopContrast_->isHigh());
}

} // namespace vintrale::qt
