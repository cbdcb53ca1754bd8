/*
 * Tests applySkin, which makes sure an engine can be bound before it hands the skin over. It may
 * write or replace the carried engine as engine.so in the program folder, then binds from that
 * folder and attaches the carried skin data. Each case runs against a FakeSystem that logs every
 * write, replace, bind, attach and fatal error as a text step, so the order of those steps is
 * checked exactly. A start returns true when it reaches the attach and false once the fatal error
 * is raised.
 */
#include "common/handlers/skin_step.h"
#include "tests/support/fake_system.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vintrale::testing {
namespace {

const std::string folder = "/opt/vintrale";
// The engine path is the folder plus engine.so, and the expected steps below are built from both
// strings.
const std::string enginePath = "/opt/vintrale/engine.so";

TEST(SkinStep, AFirstStartWritesTheEngineThenBindsAndHandsOverTheSkin) {
    FakeSystem system;
    system.writableFolders = {folder};
    // With a writable folder and no file there, the carried engine is written first, then the
    // folder is bound and the skin attached, in that order.
    EXPECT_TRUE(applySkin(folder, system));
    EXPECT_EQ(system.steps,
              (std::vector<std::string>{"write " + enginePath, "bind " + folder, "attach"}));
    EXPECT_EQ(system.files.at(enginePath), system.carriedEngine);
    ASSERT_EQ(system.attaches.size(), 1u);
    EXPECT_EQ(system.attaches[0].data, system.carriedData);
    // The attach goes out with an empty password and engine numbers 1, 1, 1.
    EXPECT_EQ(system.attaches[0].arguments.password, "");
    EXPECT_EQ(system.attaches[0].arguments.engineNumbers, (std::array<std::int32_t, 3>{1, 1, 1}));
    EXPECT_TRUE(system.fatalErrors.empty());
}

// Whenever nothing may or need be written, the step goes straight to binding; why nothing was
// written is noted, since a start that then finds no engine ends with a box that cannot say it.
TEST(SkinStep, WritesNothingWhereItMayNotOrNeedNot) {
    // One case per reason to skip writing. reasons lists texts that must each appear, in this
    // order, in the notes on the skin topic, and it is empty when skipping needs no note.
    struct Case {
        const char* what;
        std::optional<std::string> directory;
        bool writable;
        bool entryThere;
        bool carried;
        std::vector<std::string> reasons; // words each message holds, in order
    };
    const Case cases[] = {
        {"the carried engine is there", folder, true, true, true, {}},
        {"a folder it may not write", folder, false, false, true, {"no engine put into " + folder}},
        {"an unknown program folder", std::nullopt, true, false, true, {"folder is unknown"}},
        {"nothing carried", folder, true, false, false, {"carries no engine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem system;
        if (c.writable) {
            system.writableFolders = {folder};
        }
        if (c.entryThere) {
            system.files[enginePath] = system.carriedEngine;
        }
        if (!c.carried) {
            system.carriedEngine.clear();
        }
        // A snapshot of the files, so any write, even of identical bytes, would show up as a
        // difference.
        const auto before = system.files;
        EXPECT_TRUE(applySkin(c.directory, system));
        EXPECT_EQ(system.files, before);
        EXPECT_EQ(system.steps, (std::vector<std::string>{
                                    "bind " + c.directory.value_or("(unknown folder)"), "attach"}));
        ASSERT_EQ(system.noted.all.size(), c.reasons.size());
        for (std::size_t i = 0; i < c.reasons.size(); ++i) {
            EXPECT_EQ(system.noted.all[i].topic, ReasonTopic::skin);
            EXPECT_NE(system.noted.all[i].message.find(c.reasons[i]), std::string::npos)
                << system.noted.all[i];
        }
    }
}

// Only the carried engine is ever bound from the program's folder: what else is there under its
// name is replaced where the program may write, and otherwise stops the start (with no engine in
// the library folders either), unrun.
TEST(SkinStep, AFileThatIsNotTheCarriedEngineIsReplacedOrStopsTheStart) {
    // none leaves no file at the engine path and carried puts the carried bytes there. differing
    // and unreplaceable both put other bytes there, and unreplaceable also makes a replace of that
    // path fail.
    enum class Entry { none, carried, differing, unreplaceable };
    struct Case {
        const char* what;
        Entry entry;
        bool writable;
        std::vector<std::string> steps;
        bool starts;
    };
    const std::string bind = "bind " + folder;
    const std::string replace = "replace " + enginePath;
    const Case cases[] = {
        {"nothing there, own folder", Entry::none, true, {"write " + enginePath, bind}, true},
        {"nothing there, a folder it may not write", Entry::none, false, {bind}, false},
        {"the carried engine, own folder", Entry::carried, true, {bind}, true},
        {"the carried engine, a folder it may not write", Entry::carried, false, {bind}, true},
        {"another file, own folder", Entry::differing, true, {replace, bind}, true},
        {"another file, a folder it may not write", Entry::differing, false, {bind}, false},
        {"another file that cannot be replaced",
         Entry::unreplaceable,
         true,
         {replace, bind},
         false},
    };
    // Any bytes unequal to the carried engine; their content matters only for that inequality.
    const std::vector<std::byte> other{std::byte{'M'}, std::byte{'Z'}, std::byte{0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem system;
        // With no engine elsewhere, a failed bind from the folder cannot be rescued, so whether
        // the start succeeds hinges on the folder alone.
        system.engineElsewhere = false;
        if (c.writable) {
            system.writableFolders = {folder};
        }
        if (c.entry == Entry::carried) {
            system.files[enginePath] = system.carriedEngine;
        } else if (c.entry != Entry::none) {
            system.files[enginePath] = other;
        }
        if (c.entry == Entry::unreplaceable) {
            system.unreplaceable = {enginePath};
        }
        EXPECT_EQ(applySkin(folder, system), c.starts);
        std::vector<std::string> expected = c.steps;
        // Every run ends with exactly one attach or one fatal error, after the listed steps.
        expected.emplace_back(c.starts ? "attach" : "fatal error");
        EXPECT_EQ(system.steps, expected);
        if (c.entry == Entry::differing && c.writable) {
            EXPECT_EQ(system.files.at(enginePath), system.carriedEngine);
        }
        // A run that stopped never altered a file that was there, whether or not a replace was
        // tried.
        if (!c.starts && c.entry != Entry::none) {
            EXPECT_EQ(system.files.at(enginePath), other) << "a file it could not replace changed";
        }
    }
}

TEST(SkinStep, NoEngineToBindIsTheFatalErrorNamingTheEngineAndItsEntryPoint) {
    FakeSystem system;
    // With no engine loadable, the single error box text names the library file and the entry
    // point it looked for, and the skin is never attached.
    system.engineLoads = false;
    EXPECT_FALSE(applySkin(folder, system));
    ASSERT_EQ(system.fatalErrors.size(), 1u);
    EXPECT_EQ(system.fatalErrors[0],
              "无法从皮肤库“engine.so”载入函数“SkinH_AttachRes”，程序无法继续运行。");
    EXPECT_TRUE(system.attaches.empty());
}

} // namespace
} // namespace vintrale::testing
