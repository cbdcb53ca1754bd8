#pragma once

#include "common/handlers/handlers.h"
#include "tests/support/fake_system.h"
#include "tests/support/fake_window.h"

#include <gtest/gtest.h>

namespace vintrale::testing {

// The handlers over a fake window and a fake system, the window created and shown as after
// start-up, its timer's expiries going to the draw timer. No display and no Qt.
class FakeFrontEnd : public ::testing::Test {
protected:
    explicit FakeFrontEnd(StartupSteps steps = {})
        : handlers(window, system, ProgramLocation{"/opt/vintrale", "vintrale"}, steps) {
        window.onExpiry = [this] {
            handlers.churnTimer().onExpired();
        };
    }

    // The created event, then the window shown, as loading the window does.
    void create() {
        handlers.onMainWindowCreated();
        if (!window.destroyRequested) {
            window.setShownOnScreen(true);
        }
    }

    RunState& runState() { return handlers.runState(); }
    std::uint32_t refreshesOfOneTicket() const { return system.clockReads / 7u; }

    FakeWindow window;
    FakeSystem system;
    Handlers handlers;
};

} // namespace vintrale::testing
