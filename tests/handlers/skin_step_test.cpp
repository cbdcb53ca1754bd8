/*
 * Checks applySkin against a FakeSystem that records each outside step, its files, each attach and
 * each fatal error. The engine is written only when the folder is known and writable, no entry of
 * that name exists and an engine is carried. Binding and attaching follow whenever the step
 * succeeds.
 */
#include "handlers/skin_step.h"
#include "tests/support/fake_system.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vintrale::testing {
namespace {

const std::string folder = "/opt/vintrale";
const std::string enginePath = "/opt/vintrale/engine.so";

TEST(SkinStep, AFirstStartWritesTheEngineThenBindsAndHandsOverTheSkin) {
    FakeSystem system;
    system.writableFolders = {folder};
    EXPECT_TRUE(applySkin(folder, system));
    EXPECT_EQ(system.steps,
              (std::vector<std::string>{"write " + enginePath, "bind " + folder, "attach"}));
    EXPECT_EQ(system.files.at(enginePath), system.carriedEngine);
    ASSERT_EQ(system.attaches.size(), 1u);
    EXPECT_EQ(system.attaches[0].data, system.carriedData);
    EXPECT_EQ(system.attaches[0].arguments.password, "");
    // The attach gets the carried data, an empty password and engine numbers 1, 1, 1.
    EXPECT_EQ(system.attaches[0].arguments.engineNumbers, (std::array<std::int32_t, 3>{1, 1, 1}));
    EXPECT_TRUE(system.fatalErrors.empty());
}

// Whenever nothing may or need be written, the step goes straight to binding.
TEST(SkinStep, WritesNothingWhereItMayNotOrNeedNot) {
    struct Case {
        const char* what;
        std::optional<std::string> directory;
        bool writable;
        bool entryThere;
        bool carried;
    };
    // Each case breaks exactly one condition for writing, so any write would show up as a change
    // in the files.
    const Case cases[] = {
        {"an entry of the name is there", folder, true, true, true},
        {"a folder it may not write", folder, false, false, true},
        {"an unknown program folder", std::nullopt, true, false, true},
        {"nothing carried", folder, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem system;
        if (c.writable) {
            system.writableFolders = {folder};
        }
        if (c.entryThere) {
            // Any entry at the path keeps the step from writing, whatever its content.
            system.files[enginePath] = {std::byte{1}};
        }
        if (!c.carried) {
            system.carriedEngine.clear();
        }
        const auto before = system.files;
        EXPECT_TRUE(applySkin(c.directory, system));
        EXPECT_EQ(system.files, before);
        // With no folder known, the bind step is still recorded, under the fake's "(unknown
        // folder)" label.
        EXPECT_EQ(system.steps, (std::vector<std::string>{
                                    "bind " + c.directory.value_or("(unknown folder)"), "attach"}));
    }
}

TEST(SkinStep, NoEngineToBindIsTheFatalErrorNamingTheEngineAndItsEntryPoint) {
    FakeSystem system;
    // Binding fails, so applySkin returns false and never attaches.
    system.engineLoads = false;
    EXPECT_FALSE(applySkin(folder, system));
    ASSERT_EQ(system.fatalErrors.size(), 1u);
    EXPECT_EQ(system.fatalErrors[0],
              "无法从皮肤库“engine.so”载入函数“SkinH_AttachRes”，程序无法继续运行。");
    EXPECT_TRUE(system.attaches.empty());
}

} // namespace
} // namespace vintrale::testing
