// Which engine file the program trusts and where it may put one: the decision over a folder's
// owner and access list, the entry itself (never a link), the path handed to the loader, and the
// pending file that a replacement is written through.

#include "tests/win32/window_support/test_files.h"
#include "win32/system/file_steps.h"
#include "win32/system/folder_trust.h"
#include "win32/system/pending_file.h"
#include "win32/system/system_layer.h"
#include "win32/system/wide_text.h"

#include <aclapi.h>
#include <gtest/gtest.h>
#include <sddl.h>
#include <string>
#include <vector>
#include <windows.h>

namespace vintrale::win32 {
namespace {

using testing::besideThisProgram;
using testing::bytesOf;

// The generic rights share their standard bits, as Windows defines them; the checker reads the
// overlap in their expansions as a repeated operand.
// NOLINTBEGIN(misc-redundant-expression)
constexpr ACCESS_MASK readAndRun = FILE_GENERIC_READ | FILE_GENERIC_EXECUTE;
constexpr ACCESS_MASK modify =
    FILE_GENERIC_READ | FILE_GENERIC_WRITE | FILE_GENERIC_EXECUTE | DELETE;
// NOLINTEND(misc-redundant-expression)

TEST(FolderTrust, OnlyThePlayerAndTheMachinesOwnAccountsMayChangeATrustedFolder) {
    using T = Trustee;
    const AccessGrant player{T::player, FILE_ALL_ACCESS, true, false};
    const AccessGrant system{T::system, FILE_ALL_ACCESS, true, false};
    const AccessGrant admins{T::administrators, FILE_ALL_ACCESS, true, false};
    const struct {
        const char* what;
        Trustee owner;
        bool hasList;
        std::vector<AccessGrant> list;
        bool othersMay;
    } cases[] = {
        {"a folder in the player's profile", T::player, true, {system, admins, player}, false},
        {"Program Files' own list",
         T::trustedInstaller,
         true,
         {{T::trustedInstaller, FILE_ALL_ACCESS, true, false},
          system,
          admins,
          {T::other, readAndRun, true, false},
          {T::creatorOwner, GENERIC_ALL, true, true}},
         false},
        {"made at a drive's root: signed-in accounts may modify",
         T::player,
         true,
         {system, admins, player, {T::other, modify, true, false}},
         true},
        {"others may only add files",
         T::player,
         true,
         {player, {T::other, FILE_ADD_FILE, true, false}},
         true},
        {"others may delete what is inside",
         T::player,
         true,
         {player, {T::other, FILE_DELETE_CHILD, true, false}},
         true},
        {"others may rewrite the list",
         T::player,
         true,
         {player, {T::other, WRITE_DAC, true, false}},
         true},
        {"others may do anything, in generic terms",
         T::player,
         true,
         {player, {T::other, GENERIC_WRITE, true, false}},
         true},
        {"others' right only for what is made inside",
         T::player,
         true,
         {player, {T::other, modify, true, true}},
         false},
        {"a creator entry on the folder itself names nobody",
         T::player,
         true,
         {player, {T::creatorOwner, GENERIC_ALL, true, false}},
         false},
        {"the owner's rights, the owner being the player",
         T::player,
         true,
         {{T::ownerRights, FILE_ALL_ACCESS, true, false}},
         false},
        {"the owner's rights, the owner being another",
         T::other,
         true,
         {{T::ownerRights, FILE_ALL_ACCESS, true, false}},
         true},
        {"owned by another, who may rewrite any list", T::other, true, {player}, true},
        {"no list at all: open to everyone", T::player, false, {}, true},
        {"an empty list: nobody may do anything", T::player, true, {}, false},
        {"a forbidding entry is not counted on",
         T::player,
         true,
         {{T::other, modify, false, false}, {T::other, modify, true, false}},
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(othersMayChangeFolder(c.owner, c.hasList, c.list), c.othersMay) << c.what;
    }
}

TEST(EngineFile, OnlyAPlainFileIsTakenAndTheLoaderGetsTheHeldFilesPlainPath) {
    EXPECT_TRUE(isPlainFile(FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(isPlainFile(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_FALSE(isPlainFile(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_FALSE(isPlainFile(FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_FALSE(isPlainFile(FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY));

    const struct {
        const wchar_t* final;
        const wchar_t* loaded;
    } paths[] = {
        {LR"(\\?\C:\Games\Vintrale\SkinH_EL.dll)", LR"(C:\Games\Vintrale\SkinH_EL.dll)"},
        {LR"(\\?\UNC\server\share\SkinH_EL.dll)", LR"(\\server\share\SkinH_EL.dll)"},
        {LR"(\\?\Volume{0d1e}\SkinH_EL.dll)", LR"(\\?\Volume{0d1e}\SkinH_EL.dll)"},
        {LR"(C:\SkinH_EL.dll)", LR"(C:\SkinH_EL.dll)"},
    };
    for (const auto& p : paths) {
        EXPECT_EQ(loaderPath(p.final), p.loaded);
    }
}

// The names in a folder, "." and ".." left out.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(wideText(joinPath(folder, "*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::wstring_view name(found.cFileName);
        if (name != L"." && name != L"..") {
            names.push_back(utf8Text(name));
        }
    } while (FindNextFileW(search, &found) != 0);
    FindClose(search);
    return names;
}

// A folder of the test's own under the temporary folder, emptied and removed after.
class FileTrustTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing::freshTemporaryFolder("vintrale-file-trust");
        ASSERT_FALSE(folder_.empty());
        engine_ = joinPath(folder_, skinEngineFileName);
    }
    void TearDown() override {
        for (const std::string& name : namesIn(folder_)) {
            const std::wstring path = wideText(joinPath(folder_, name));
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(path.c_str());
        }
        RemoveDirectoryW(wideText(folder_).c_str());
    }

    // Gives every account the right to add and delete files in the folder, as a folder made at
    // a drive's root gives it to the signed-in ones. Wine keeps this much: as the others' write
    // bit of the folder.
    void openToEveryone() const {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"D:(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;OW)(A;OICI;0x1301bf;;;WD)",
            SDDL_REVISION_1, &descriptor, nullptr));
        BOOL present = FALSE;
        BOOL defaulted = FALSE;
        PACL list = nullptr;
        GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted);
        std::wstring name = wideText(folder_);
        const DWORD set =
            SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                  nullptr, list, nullptr);
        LocalFree(descriptor);
        ASSERT_EQ(set, static_cast<DWORD>(ERROR_SUCCESS));
    }

    std::string folder_;
    std::string engine_;
};

TEST_F(FileTrustTest, AFolderOthersMayChangeIsNotThePlayersAlone) {
    EXPECT_TRUE(isPlayersAloneFolder(folder_));
    EXPECT_FALSE(isPlayersAloneFolder(joinPath(folder_, "missing")));
    ASSERT_TRUE(writeNewHiddenFile(engine_, bytesOf("MZ")));
    EXPECT_FALSE(isPlayersAloneFolder(engine_)) << "a file is no folder";
    EXPECT_TRUE(isPlayersOwnEntry(engine_));
    EXPECT_FALSE(isPlayersOwnEntry(joinPath(folder_, "missing")));

    openToEveryone();
    EXPECT_FALSE(isPlayersAloneFolder(folder_));
}

// Where the program may put its engine: a missing one wherever the player may write, since the
// file is compared before it runs; one in place of an entry only in the player's own folder.
TEST_F(FileTrustTest, AMissingEngineIsWrittenInAnyFolderAnEntryReplacedOnlyInThePlayersAlone) {
    SystemLayer system;
    EXPECT_FALSE(system.mayWriteSkinEngine(""));
    EXPECT_TRUE(system.mayWriteSkinEngine(folder_));
    ASSERT_TRUE(writeNewHiddenFile(engine_, bytesOf("MZ old")));
    EXPECT_TRUE(system.mayWriteSkinEngine(folder_));

    openToEveryone();
    EXPECT_FALSE(system.mayWriteSkinEngine(folder_)) << "an entry others could have put there";
    ASSERT_TRUE(DeleteFileW(wideText(engine_).c_str()));
    EXPECT_TRUE(system.mayWriteSkinEngine(folder_)) << "a missing engine, in a folder open to all";
}

TEST_F(FileTrustTest, PendingFilesHaveNamesOfTheirOwnAndGoWhenClosed) {
    {
        PendingFile first(engine_);
        PendingFile second(engine_);
        ASSERT_TRUE(first.isOpen());
        ASSERT_TRUE(second.isOpen());
        EXPECT_NE(first.path(), second.path());
        EXPECT_EQ(first.path().rfind(engine_ + ".", 0), 0u) << first.path();
        EXPECT_TRUE(first.write(bytesOf("MZ one")));
        // Nobody else may open it, not even to read.
        EXPECT_EQ(CreateFileW(wideText(first.path()).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr),
                  INVALID_HANDLE_VALUE);
    }
    EXPECT_TRUE(namesIn(folder_).empty()) << namesIn(folder_).front();

    PendingFile kept(engine_);
    ASSERT_TRUE(kept.write(bytesOf("MZ kept")));
    ASSERT_TRUE(kept.putInPlaceOf(engine_, false));
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{std::string(skinEngineFileName)});
    EXPECT_TRUE(HeldFile(engine_).holds(bytesOf("MZ kept")));

    PendingFile refused(engine_);
    ASSERT_TRUE(refused.write(bytesOf("MZ other")));
    EXPECT_FALSE(refused.putInPlaceOf(engine_, false)) << "an entry was replaced";
    EXPECT_TRUE(HeldFile(engine_).holds(bytesOf("MZ kept")));
}

// A start that dies while its file is being written leaves nothing beside the engine: the
// helper writes a pending file and ends itself with the handle still open.
TEST_F(FileTrustTest, AStartThatDiesHalfwayLeavesNothingBehind) {
    ASSERT_TRUE(writeNewHiddenFile(engine_, bytesOf("MZ engine")));
    std::wstring command = L"\"" + wideText(besideThisProgram("win32_pending_file_dies.exe")) +
                           L"\" \"" + wideText(engine_) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_EQ(code, 3u) << "the helper did not get as far as its pending file";
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{std::string(skinEngineFileName)});
    EXPECT_TRUE(HeldFile(engine_).holds(bytesOf("MZ engine")));
}

} // namespace
} // namespace vintrale::win32
