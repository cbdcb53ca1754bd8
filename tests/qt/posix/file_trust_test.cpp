/*
 * Tests the trust rules in two layers. The pure predicates isTrustedFile,
 * isTrustedFolderForOwnFile and mayReplaceEntry are fed stat records built by statusOf, so no real
 * owner or mode is needed. openTrustedFile is tested against real entries in a scratch folder,
 * opened as the current user. The tables spell out the rule: the file must be a regular file owned
 * by the user or by uid 0 that neither group nor others may write, and its folder must not let
 * anyone else swap what lies under the name. Real-entry cases that need a foreign owner run only
 * as the superuser, since only it may give a file away.
 */
#include "qt/posix/file_trust.h"
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vintrale::qt {
namespace {

namespace fs = std::filesystem;

// Fixed ids for the rule tests; they need not match the account running the tests, since each
// predicate takes the user as an argument.
constexpr uid_t me = 1000;
constexpr uid_t stranger = 1001;

// Sets only the type, permission bits and owner; every other field stays zero, so the predicates
// are tested on these alone.
struct stat statusOf(mode_t type, mode_t permissions, uid_t owner) {
    struct stat status {};
    status.st_mode = type | permissions;
    status.st_uid = owner;
    return status;
}

// One row of the file rule: the file's type, mode and owner, its folder's mode and owner, and the
// expected verdict.
struct RuleCase {
    const char* description;
    mode_t fileType;
    mode_t fileMode;
    uid_t fileOwner;
    mode_t folderMode;
    uid_t folderOwner;
    bool trusted;
};

TEST(FileTrustRule, OnlyTheUserAndTheSystemMayHaveChangedTheFile) {
    // Reading the rows: group or other write on the file fails it. A folder that others may write
    // fails it unless the sticky bit is set and the file is the user's own. A folder that only its
    // group may write passes. Only regular files pass.
    const RuleCase cases[] = {
        {"the user's file in the user's folder", S_IFREG, 0644, me, 0755, me, true},
        {"a private file in a private folder", S_IFREG, 0600, me, 0700, me, true},
        {"the system's file in the system's folder", S_IFREG, 0644, 0, 0755, 0, true},
        {"the system's file in the user's folder", S_IFREG, 0755, 0, 0755, me, true},
        {"the user's file in the system's folder", S_IFREG, 0644, me, 0755, 0, true},
        {"another user's file", S_IFREG, 0644, stranger, 0755, me, false},
        {"a file its group may write", S_IFREG, 0664, me, 0755, me, false},
        {"a file anyone may write", S_IFREG, 0646, me, 0755, me, false},
        {"a folder anyone may write", S_IFREG, 0644, me, 0777, me, false},
        {"the system's file in a folder anyone may write", S_IFREG, 0644, 0, 0777, 0, false},
        {"the user's file in a shared folder with the sticky bit", S_IFREG, 0644, me, 01777, 0,
         true},
        {"the system's file there", S_IFREG, 0644, 0, 01777, 0, false},
        {"another user's file there", S_IFREG, 0644, stranger, 01777, 0, false},
        {"a folder only its group may write", S_IFREG, 0644, me, 0775, me, true},
        {"a folder of another user", S_IFREG, 0644, me, 0755, stranger, false},
        {"a folder, not a file", S_IFDIR, 0755, me, 0755, me, false},
        {"a named pipe", S_IFIFO, 0644, me, 0755, me, false},
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(isTrustedFile(statusOf(c.fileType, c.fileMode, c.fileOwner),
                                statusOf(S_IFDIR, c.folderMode, c.folderOwner), me),
                  c.trusted)
            << c.description;
    }
}

TEST(FileTrustRule, AFolderIsWrittenIntoOnlyWhenNoOneElseCanReplaceWhatLandsThere) {
    // A group-writable folder passes, and a world-writable one passes only with the sticky bit
    // (01777), which stops others from renaming or removing an entry the user owns.
    const struct {
        const char* description;
        mode_t mode;
        uid_t owner;
        bool trusted;
    } cases[] = {
        {"the user's folder", 0755, me, true},
        {"the system's folder", 0755, 0, true},
        {"a folder its group may write", 0775, me, true},
        {"a folder anyone may write", 0777, me, false},
        {"a shared folder with the sticky bit", 01777, 0, true},
        {"another user's folder", 0755, stranger, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isTrustedFolderForOwnFile(statusOf(S_IFDIR, c.mode, c.owner), me), c.trusted)
            << c.description;
    }
}

// What lies under the name may be swapped for a file of the user's own only where that takes
// nothing from anyone else: a folder others may write to keeps their files theirs.
TEST(FileTrustRule, AnEntryIsReplacedOnlyWhereItCannotBeAnotherAccounts) {
    // In 0755 any entry may be replaced, since only the owner or root could have put it there. In
    // a group-writable folder, with or without setgid (02775), only the user's own entry may be
    // replaced. In 0777 without the sticky bit, not even that.
    const struct {
        const char* description;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t entryOwner;
        bool replaced;
    } cases[] = {
        {"the user's entry in the user's folder", 0755, me, me, true},
        {"an entry only root could have left in the user's folder", 0755, me, stranger, true},
        {"the user's entry in a group folder", 02775, 0, me, true},
        {"another member's entry in a group folder", 02775, 0, stranger, false},
        {"the system's entry in a group folder", 02775, 0, 0, false},
        {"another member's entry in the user's group-writable folder", 0775, me, stranger, false},
        {"the user's entry in a shared folder with the sticky bit", 01777, 0, me, true},
        {"another user's entry there", 01777, 0, stranger, false},
        {"the user's entry in a folder anyone may write", 0777, me, me, false},
        {"the user's entry in another user's folder", 0755, stranger, me, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mayReplaceEntry(statusOf(S_IFDIR, c.folderMode, c.folderOwner),
                                  statusOf(S_IFREG, 0644, c.entryOwner), me),
                  c.replaced)
            << c.description;
    }
}

// Real entries in a scratch folder, opened as this process's user.
class OpenTrustedFile : public ::testing::Test {
protected:
    void SetUp() override { root = freshScratchFolder(VINTRALE_SCRATCH_DIR); }
    void TearDown() override {
        // Sets the root to 0700 so it can be emptied whatever modes a case left on it.
        fs::permissions(root, fs::perms::owner_all);
        fs::remove_all(root);
    }

    static void writeFile(const fs::path& path, mode_t mode = 0644) {
        // The file is created under the umask, so the chmod after it sets the exact mode a case
        // asks for, such as 0664.
        std::ofstream(path) << "engine";
        ::chmod(path.c_str(), mode);
    }
    static ino_t inodeOf(const fs::path& path) {
        struct stat status {};
        // Gives 0 when stat fails; the callers compare inodes only after a successful open.
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    }
    static ino_t inodeOf(const OwnedFd& file) {
        struct stat status {};
        // Checks valid() first, so fstat is never called on a descriptor that was not opened.
        return file.valid() && ::fstat(file.get(), &status) == 0 ? status.st_ino : 0;
    }

    fs::path root;
};

TEST_F(OpenTrustedFile, OpensOnlyWhatPassesTheRule) {
    const bool superuser = ::geteuid() == 0;
    struct Case {
        const char* description;
        std::function<void(const fs::path& folder)> make;
        bool opens;
        bool needsSuperuser = false;
    };
    const Case cases[] = {
        {"the user's file", [](const fs::path& f) { writeFile(f / "e"); }, true},
        {"a file its group may write", [](const fs::path& f) { writeFile(f / "e", 0664); }, false},
        {"a folder anyone may write",
         [](const fs::path& f) {
             writeFile(f / "e");
             ::chmod(f.c_str(), 0777);
         },
         false},
        {"the user's file in a shared folder with the sticky bit",
         [](const fs::path& f) {
             writeFile(f / "e");
             ::chmod(f.c_str(), 01777);
         },
         true},
        {"a link to the user's file in the user's folder",
         [](const fs::path& f) {
             fs::create_directory(f / "real");
             writeFile(f / "real" / "lib");
             // The link target is relative, so it resolves inside the case's own folder to
             // real/lib.
             fs::create_symlink("real/lib", f / "e");
         },
         true},
        {"a link to a file in a folder anyone may write",
         [](const fs::path& f) {
             fs::create_directory(f / "shared");
             writeFile(f / "shared" / "lib");
             ::chmod((f / "shared").c_str(), 0777);
             fs::create_symlink("shared/lib", f / "e");
         },
         false},
        {"a link in a folder anyone may write",
         [](const fs::path& f) {
             fs::create_directory(f / "real");
             writeFile(f / "real" / "lib");
             // The link and its target are sound, but the folder holding the link becomes
             // world-writable, so the name could be swapped and the open must refuse it.
             fs::create_symlink("real/lib", f / "e");
             ::chmod(f.c_str(), 0777);
         },
         false},
        {"a link that leads nowhere",
         [](const fs::path& f) { fs::create_symlink("missing", f / "e"); }, false},
        {"a folder of that name", [](const fs::path& f) { fs::create_directory(f / "e"); }, false},
        {"a named pipe, which must not keep the open waiting",
         [](const fs::path& f) { ::mkfifo((f / "e").c_str(), 0644); }, false},
        {"another user's file",
         [](const fs::path& f) {
             writeFile(f / "e");
             // chown's result is dropped; the case runs only as the superuser, where the file
             // passes to owner 4321.
             [[maybe_unused]] const int ignored = ::chown((f / "e").c_str(), 4321, 4321);
         },
         false, true},
        {"another user's link to the user's file",
         [](const fs::path& f) {
             writeFile(f / "lib");
             fs::create_symlink("lib", f / "e");
             // lchown changes the owner of the link itself and leaves its target alone, so only
             // the link is foreign while lib stays the user's.
             [[maybe_unused]] const int ignored = ::lchown((f / "e").c_str(), 4321, 4321);
         },
         false, true},
        {"the user's file in another user's folder",
         [](const fs::path& f) {
             writeFile(f / "e");
             // Here the file stays the user's and the folder holding it is given away.
             [[maybe_unused]] const int ignored = ::chown(f.c_str(), 4321, 4321);
         },
         false, true},
    };
    int number = 0;
    for (const Case& c : cases) {
        if (c.needsSuperuser && !superuser) {
            continue; // only the superuser can give a file away
        }
        // Each case gets its own numbered folder, so what one case leaves behind cannot affect the
        // next; skipped cases take no number.
        const fs::path folder = root / std::to_string(++number);
        // The folder is then forced to 0755 whatever the umask, so only what `make` changes
        // departs from a trusted layout.
        fs::create_directory(folder);
        ::chmod(folder.c_str(), 0755);
        c.make(folder);
        const OwnedFd file = openTrustedFile(folder.string(), "e", ::geteuid());
        EXPECT_EQ(file.valid(), c.opens) << c.description;
        if (c.opens) {
            // Equal inodes show the descriptor is the very file the name leads to; stat follows
            // links, so in the link cases this is the target.
            EXPECT_EQ(inodeOf(file), inodeOf(folder / "e")) << c.description;
        }
        ::chmod(folder.c_str(), 0755);
    }
}

TEST_F(OpenTrustedFile, AMissingFolderOrNameOpensNothing) {
    writeFile(root / "e");
    EXPECT_FALSE(openTrustedFile((root / "missing").string(), "e", ::geteuid()).valid());
    EXPECT_FALSE(openTrustedFile(root.string(), "missing", ::geteuid()).valid());
    // An empty name must not open the folder itself.
    EXPECT_FALSE(openTrustedFile(root.string(), "", ::geteuid()).valid());
    // Refused even though root/e exists: the name must be a single entry of the given folder and
    // not a path through it.
    EXPECT_FALSE(
        openTrustedFile(root.parent_path().string(), root.filename().string() + "/e", ::geteuid())
            .valid());
}

} // namespace
} // namespace vintrale::qt
