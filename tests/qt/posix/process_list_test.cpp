/*
 * Tests the process listing and the program-location helpers, first against the live system and
 * then against a fake process folder built under the temp directory. listProcesses takes an
 * optional root. FakeProcessFolder fills it with numbered entries holding exe links, cmdline and
 * status files shaped like the kernel's. The tests check how names and real user ids are read from
 * those files and which entries are skipped. splitExecutablePath and workingFolderOf are checked
 * on fixed paths, including the root folder and a non-ASCII name.
 */
#include "qt/posix/process_list.h"
#include "qt/posix/program_location.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace vintrale::qt {
namespace {

namespace fs = std::filesystem;

TEST(ProcessList, FindsThisProcessUnderItsExecutableName) {
    // The name comes from this process's own executable, so it must match the entry the listing
    // gives for getpid.
    const std::string ownName = currentProgramLocation().executableName;
    ASSERT_FALSE(ownName.empty());
    const auto processes = listProcesses();
    const auto self = std::find_if(processes.begin(), processes.end(), [](const ProcessEntry& p) {
        return p.pid == static_cast<std::uint32_t>(::getpid());
    });
    ASSERT_NE(self, processes.end());
    EXPECT_EQ(self->name, ownName);
    EXPECT_EQ(self->realUid, static_cast<std::uint32_t>(::getuid()));
}

TEST(ProgramLocation, SplitsThePathAndTellsTheRootFolderFromAnUnknownOne) {
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
        const char* workingFolder;
    };
    // A program in the root folder gets an empty directory but working folder /, while a location
    // with no directory at all has no working folder, so an empty string and an absent value mean
    // different things.
    const Case cases[] = {
        {"/opt/v/vintrale", "/opt/v", "vintrale", "/opt/v"},
        {"/vintrale", "", "vintrale", "/"},
        {"/opt/v/维特", "/opt/v", "维特", "/opt/v"},
    };
    for (const Case& c : cases) {
        const ProgramLocation location = splitExecutablePath(c.path);
        EXPECT_EQ(location.directory, std::optional<std::string>(c.directory)) << c.path;
        EXPECT_EQ(location.executableName, c.name) << c.path;
        EXPECT_EQ(workingFolderOf(location), std::optional<std::string>(c.workingFolder)) << c.path;
    }
    // No readable executable: no folder at all, so nothing is made current or written anywhere.
    EXPECT_EQ(workingFolderOf(ProgramLocation{}), std::nullopt);
    // Reads /proc/self/exe directly, so the live lookup is compared against the same link.
    EXPECT_EQ(currentProgramLocation().directory,
              std::optional<std::string>(fs::read_symlink("/proc/self/exe").parent_path()));
}

TEST(ProcessList, IsEmptyWithoutAProcessFolder) {
    EXPECT_TRUE(listProcesses("/nonexistent/proc").empty());
}

// A made-up process folder: one entry per case, written as the kernel would show it.
class FakeProcessFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The name holds the pid and the test name, so parallel runs and separate cases never
        // share a root; any leftover from an earlier run is removed first.
        root = fs::temp_directory_path() /
               ("vintrale-proc-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path process(const std::string& entry) {
        fs::path folder = root / entry;
        fs::create_directories(folder);
        return folder;
    }
    static void writeCommandLine(const fs::path& folder, const std::string& bytes) {
        // Binary mode keeps the zero bytes that separate command-line arguments.
        std::ofstream(folder / "cmdline", std::ios::binary) << bytes;
    }
    std::optional<ProcessEntry> entryOf(std::uint32_t pid) const {
        // Lists the whole fake root on each call and picks out the pid; nullopt means the entry
        // was skipped.
        for (const ProcessEntry& p : listProcesses(root.string())) {
            if (p.pid == pid) {
                return p;
            }
        }
        return std::nullopt;
    }
    std::string nameOf(std::uint32_t pid) const {
        const auto entry = entryOf(pid);
        // "<absent>" tells a skipped entry apart from an empty name, which the kernel-thread case
        // expects.
        return entry ? entry->name : "<absent>";
    }

    fs::path root;
};

TEST_F(FakeProcessFolder, NamesComeFromTheExecutableLinkElseTheCommandLine) {
    struct Case {
        std::uint32_t pid;
        const char* exeLink; // nullptr: the link cannot be read
        std::string commandLine;
        std::string expected;
    };
    // The exe link wins even when the command line says otherwise (pid 10), a trailing "
    // (deleted)" is cut (12) and case is kept (13); without a link, the base name of the first
    // argument is used (14, 15).
    const Case cases[] = {
        {10, "/usr/bin/vintrale", std::string("renamed\0arg\0", 12), "vintrale"},
        {11, "/opt/x/a-rather-long-executable-name", "", "a-rather-long-executable-name"},
        {12, "/opt/x/vintrale (deleted)", "", "vintrale"},
        {13, "/opt/x/Vintrale", "", "Vintrale"},
        {14, nullptr, std::string("/home/p/bin/vintrale\0--flag\0", 28), "vintrale"},
        {15, nullptr, std::string("vintrale\0", 9), "vintrale"},
        {16, nullptr, "", ""}, // a kernel thread: no executable, empty command line
    };
    for (const Case& c : cases) {
        const fs::path folder = process(std::to_string(c.pid));
        if (c.exeLink != nullptr) {
            fs::create_symlink(c.exeLink, folder / "exe");
        }
        writeCommandLine(folder, c.commandLine);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(nameOf(c.pid), c.expected) << "pid " << c.pid;
    }
}

TEST_F(FakeProcessFolder, TheUserIsTheRealOneOfTheStatusFile) {
    struct Case {
        std::uint32_t pid;
        const char* status; // nullptr: no status file
        std::optional<std::uint32_t> expected;
    };
    // Only the first number on the Uid line, the real id, counts; the effective, saved and
    // file-system ids after it are ignored, as pid 31 shows.
    const Case cases[] = {
        {30, "Name:\tvintrale\nUmask:\t0022\nUid:\t1000\t1000\t1000\t1000\n", 1000},
        // A program started by one user with another's rights: the real user started it.
        {31, "Name:\tvintrale\nUid:\t1000\t0\t0\t0\nGid:\t1000\t1000\t1000\t1000\n", 1000},
        {32, "Uid:\t0\t0\t0\t0\n", 0},
        {33, "Uid:\t4294967294\t4294967294\t4294967294\t4294967294\n", 4294967294u},
        {34, nullptr, std::nullopt},                               // gone, or not shown to us
        {35, "Name:\tvintrale\nGid:\t0\t0\t0\t0\n", std::nullopt}, // no user line
        {36, "Uid:\tx\t0\t0\t0\n", std::nullopt},
        {37, "Uid:\t1000x\t0\t0\t0\n", std::nullopt},
        {38, "Uid:\t99999999999\t0\t0\t0\n", std::nullopt}, // beyond 32 bits
        {39, "Uid:\n", std::nullopt},
    };
    for (const Case& c : cases) {
        const fs::path folder = process(std::to_string(c.pid));
        // Every entry gets a command line so that it is listed even when its status file is
        // missing or bad; realUid is then nullopt and the entry is kept.
        writeCommandLine(folder, std::string("vintrale\0", 9));
        if (c.status != nullptr) {
            std::ofstream(folder / "status") << c.status;
        }
    }
    for (const Case& c : cases) {
        const auto entry = entryOf(c.pid);
        ASSERT_TRUE(entry) << "pid " << c.pid;
        EXPECT_EQ(entry->name, "vintrale") << "pid " << c.pid;
        EXPECT_EQ(entry->realUid, c.expected) << "pid " << c.pid;
    }
}

TEST_F(FakeProcessFolder, SkipsWhatIsNoProcessAndWhatVanished) {
    // Only all-digit names that fit in 32 bits count as processes, so self, 21x and 99999999999
    // are skipped; 22, with neither exe nor cmdline, is taken as a process that has ended.
    writeCommandLine(process("20"), std::string("vintrale\0", 9));
    writeCommandLine(process("self"), std::string("vintrale\0", 9));
    writeCommandLine(process("21x"), std::string("vintrale\0", 9));
    writeCommandLine(process("99999999999"), std::string("vintrale\0", 9)); // beyond 32 bits
    process("22"); // ended while listed: neither exe nor cmdline left
    const auto processes = listProcesses(root.string());
    ASSERT_EQ(processes.size(), 1u);
    EXPECT_EQ(processes.front().pid, 20u);
    EXPECT_EQ(processes.front().name, "vintrale");
}

} // namespace
} // namespace vintrale::qt
