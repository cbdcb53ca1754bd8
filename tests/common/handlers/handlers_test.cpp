/*
 * Checks the created event of the handlers: the character formats before and after it, the order
 * of the outside steps it takes, and how a second instance, an engine that cannot be bound, and
 * handlers built directly in a test change that order. The steps are read from the fake system's
 * recorded step list, so each test pins both which steps ran and the order they ran in.
 * exitCleanup is shown to free both formats and to be callable twice.
 */
#include "tests/support/fake_front_end.h"

#include <string>
#include <vector>

namespace vintrale::testing {
namespace {

TEST(Formats, StartAsNinePointAutomaticUntilTheWindowIsCreated) {
    FakeSystem system;
    // createFormats alone, before any created event, must give these starting values; the created
    // event later resizes and recolours them.
    const CharFormats formats = createFormats(system);
    for (const CharFormat* format : {formats.redFormat.get(), formats.blueFormat.get()}) {
        EXPECT_EQ(format->faceName, "宋体");
        EXPECT_EQ(format->size, 9);
        EXPECT_EQ(format->offset, 0);
        EXPECT_EQ(format->effects, 0u);
        EXPECT_EQ(format->color, 0xFF000000u);
    }
}

// The created event with both outside steps on, as the start routine has it.
class CreatedEvent : public FakeFrontEnd {
protected:
    // Both the skin and the refusal of a second instance are turned on here; handlers built
    // directly in a test leave both off, as StartStepDefaults shows.
    CreatedEvent() : FakeFrontEnd(StartupSteps{.applySkin = true, .refuseSecondInstance = true}) {}

    // The state every finished start must leave: idle, tick count 0, timer stopped, start caption,
    // tray menu hidden, focus on the count label, and both formats at 16 points with red 255 and
    // blue 16711680.
    void expectStartFinished() {
        EXPECT_TRUE(runState().isIdle);
        EXPECT_EQ(runState().tickCount, 0);
        EXPECT_EQ(window.period, 0);
        EXPECT_EQ(window.buttonCaptions[Button::startStop], "开始算号");
        EXPECT_FALSE(window.trayMenuVisible);
        EXPECT_TRUE(window.countLabelFocused);
        const CharFormat& red = *handlers.formats().redFormat;
        const CharFormat& blue = *handlers.formats().blueFormat;
        EXPECT_EQ(red.faceName, "宋体");
        EXPECT_EQ(blue.faceName, "宋体");
        EXPECT_EQ(red.size, 16);
        EXPECT_EQ(blue.size, 16);
        EXPECT_EQ(red.color, 255u);
        EXPECT_EQ(blue.color, 16711680u);
    }
};

TEST_F(CreatedEvent, AloneTheSkinComesFirstThenTheGuardAndNoBox) {
    handlers.onMainWindowCreated();
    EXPECT_EQ(system.steps,
              (std::vector<std::string>{"bind /opt/vintrale", "attach", "list processes"}));
    EXPECT_TRUE(system.boxes.empty());
    EXPECT_FALSE(window.destroyRequested);
    expectStartFinished();
}

TEST_F(CreatedEvent, ASecondInstanceIsRefusedThenTheStartFinishesAndTheWindowGoes) {
    // The list holds another process with the program's name under the same user id, which the
    // guard counts as a running instance.
    system.processes = {{1, "systemd", 0u}, {77, "vintrale", system.ownUid}};
    handlers.onMainWindowCreated();
    EXPECT_EQ(system.steps, (std::vector<std::string>{"bind /opt/vintrale", "attach",
                                                      "list processes", "box 不支持多开！"}));
    EXPECT_EQ(system.boxes, (std::vector<Box>{{"您已打开了本软件，并正在运行", "不支持多开！",
                                               MessageStyle::warning}}));
    // The rest of the start ran in spite of the refusal; the destruction waits for the loop.
    EXPECT_TRUE(window.destroyRequested);
    expectStartFinished();

    // exitCleanup frees both formats and leaves null pointers, so the second call below has
    // nothing left to free.
    handlers.exitCleanup();
    EXPECT_EQ(handlers.formats().redFormat, nullptr);
    EXPECT_EQ(handlers.formats().blueFormat, nullptr);
    handlers.exitCleanup(); // once only: a second call finds nothing to free
}

// When the engine cannot be bound, the start stops right after the bind step: there is no attach
// and no process listing, and the focus never moves to the count label.
TEST_F(CreatedEvent, AnEngineThatCannotBeBoundEndsTheStartBeforeTheGuard) {
    system.engineLoads = false;
    handlers.onMainWindowCreated();
    EXPECT_EQ(system.steps, (std::vector<std::string>{"bind /opt/vintrale", "fatal error"}));
    EXPECT_FALSE(window.countLabelFocused);
}

// Even with an own-named process listed, handlers built without StartupSteps take none of the
// outside steps and never request the window's destruction.
TEST(StartStepDefaults, HandlersMadeInATestNeitherSkinNorRefuse) {
    FakeWindow window;
    FakeSystem system;
    system.processes = {{77, "vintrale", system.ownUid}};
    Handlers handlers(window, system, ProgramLocation{"/opt/vintrale", "vintrale"});
    handlers.onMainWindowCreated();
    EXPECT_TRUE(system.steps.empty());
    EXPECT_FALSE(window.destroyRequested);
}

} // namespace
} // namespace vintrale::testing
