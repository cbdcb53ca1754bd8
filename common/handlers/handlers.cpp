/*
 * Builds the program's long-lived state and answers the window's events. The constructor makes the
 * formats, random source, timer and the parts that use them. The created event applies the skin,
 * refuses a second instance, goes idle and sets the final red and blue formats. The exit clean-up
 * frees the formats.
 */
#include "common/handlers/handlers.h"

#include "common/handlers/copy_and_trend.h"
#include "common/handlers/instance_guard.h"
#include "common/handlers/skin_step.h"

#include <new>

namespace vintrale {

namespace {

std::unique_ptr<CharFormat> newStartFormat() {
    auto format = std::make_unique<CharFormat>();
    format->faceName = songTypeface;
    format->size = 9;
    format->color = automaticColor;
    return format;
}

// The random source takes the boot clock's read function and its context.
RandomSource bootClockSource(SystemLayer& system) {
    const BootClock clock = system.bootClock();
    return {clock.read, clock.context};
}

} // namespace

CharFormats createFormats(SystemLayer& system) {
    try {
        CharFormats formats;
        formats.redFormat = newStartFormat();
        formats.blueFormat = newStartFormat();
        return formats;
    } catch (const std::bad_alloc&) {
        system.fatalError("内存不足：无法分配 " + std::to_string(sizeof(CharFormat)) + " 字节。");
        return {};
    }
}

// Members are built in their declaration order, so formats_ and randomSource_ exist before
// resultsDisplay_ takes them, and churnTimer_ exists before runControl_.
Handlers::Handlers(WindowLayer& window, SystemLayer& system, ProgramLocation location,
                   StartupSteps startupSteps)
    : window_(window), system_(system), location_(std::move(location)), startupSteps_(startupSteps),
      formats_(createFormats(system)), randomSource_(bootClockSource(system)),
      churnTimer_(window, system), resultsDisplay_(window, formats_, randomSource_),
      runControl_(window, system, runState_, resultsDisplay_, churnTimer_),
      trayBehaviour_(window, system) {
    // The tick is bound only once runControl_ has been built.
    churnTimer_.setTick([this] { runControl_.onDrawTimerTick(); });
}

void Handlers::onMainWindowCreated() {
    // A failed skin step returns here, so becomeIdle never runs and the formats stay at 9 pt.
    if (startupSteps_.applySkin && !applySkin(location_.directory, system_)) {
        return;
    }
    if (startupSteps_.refuseSecondInstance &&
        anotherInstanceRunning(system_.listProcesses(), location_.executableName,
                               system_.ownProcessId(), system_.ownUserId())) {
        system_.showMessageBox("您已打开了本软件，并正在运行", "不支持多开！",
                               MessageStyle::warning);
        // The remaining steps still run: the window is shown for a moment, then the event loop
        // destroys it and the program ends in the orderly way.
        window_.destroyQueued();
    }
    window_.setTrayMenuVisible(false);
    runControl_.becomeIdle();
    // The final formats are 16 pt pure red and pure blue, replacing the start-up 9 pt in the
    // automatic colour.
    formats_.redFormat->color = pureRed;
    formats_.redFormat->size = 16;
    formats_.blueFormat->size = 16;
    formats_.blueFormat->color = pureBlue;
    window_.focusCountLabel();
}

void Handlers::onCopyClicked() {
    vintrale::onCopyClicked(runState_, window_, system_);
}

void Handlers::onTrendClicked() {
    vintrale::onTrendClicked(system_);
}

void Handlers::exitCleanup() {
    // Later calls do nothing.
    if (cleanedUp_) {
        return;
    }
    cleanedUp_ = true;
    formats_.redFormat.reset();
    formats_.blueFormat.reset();
}

} // namespace vintrale
