/*
 * Tests applySkin and its helpers against the real engine build. Each case calls applySkin with a
 * scratch program folder and a SkinLibrary. It then checks the hidden engine file on disk, whether
 * the library got bound, and the application's style sheet. The fixture clears the sheet before
 * and after each case and unloads the library before the folder is removed. The failing starts run
 * as death tests: a scripted message box prints each request to stderr so the expected exit output
 * can match it.
 */
#include "app/skin.h"
#include "platform/message_box.h"
#include "tests/scratch_folder.h"

#include <QApplication>
#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vintrale {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as binary. A file that cannot be opened gives an empty array, since the
// stream iterator ends at once.
QByteArray contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The temporary stream is closed at the end of the statement, so the bytes are on disk before the
// next line. Any existing file is truncated.
void writeFile(const fs::path& path, const QByteArray& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

// A program folder of its own for each case; no style sheet before or after.
class ApplySkin : public ::testing::Test {
protected:
    // Clears the sheet first, so a sheet left by another test cannot pass for the one applySkin
    // sets.
    void SetUp() override {
        qApp->setStyleSheet(QString());
        folder = freshScratchFolder(VINTRALE_SCRATCH_DIR);
    }
    // Unbinds, clears the sheet, then removes the folder with everything a case put in it: engine
    // files, directories and the installed-folder copy.
    void TearDown() override {
        library.unload();
        qApp->setStyleSheet(QString());
        fs::remove_all(folder);
    }

    fs::path enginePath() const { return folder / ".SkinH_EL.so"; }
    // skinData begins with the 5-byte ".SHE\0" tag checked below. The sheet applySkin should set
    // is everything after it, read as UTF-8.
    QString carriedSheet() const { return QString::fromUtf8(skinData().mid(5)); }

    fs::path folder;
    SkinLibrary library;
};

// The carried engine must equal the built file byte for byte.
TEST_F(ApplySkin, CarriesTheEngineAsBuiltAndItsSkin) {
    std::ifstream built(VINTRALE_SKIN_ENGINE, std::ios::binary);
    const std::string engine{std::istreambuf_iterator<char>(built), {}};
    EXPECT_EQ(skinLibraryBytes(), QByteArray(engine.data(), static_cast<qsizetype>(engine.size())));
    EXPECT_TRUE(skinData().startsWith(QByteArray(".SHE\0", 5)));
}

// Folder and name are joined with exactly one slash. An empty folder gives a root path, not a
// relative name.
TEST_F(ApplySkin, FormsTheEnginePathWithOneSeparator) {
    EXPECT_EQ(skinLibraryPath("/opt/vintrale"), "/opt/vintrale/.SkinH_EL.so");
    EXPECT_EQ(skinLibraryPath(""), "/.SkinH_EL.so"); // an executable in the root folder
}

// The scratch folder is new and empty, so applySkin has to write the engine itself before binding
// it.
TEST_F(ApplySkin, AFirstStartWritesTheHiddenEngineThenAttachesTheSkin) {
    applySkin(folder.string(), library);

    EXPECT_EQ(contentOf(enginePath()), skinLibraryBytes());
    struct stat status {};
    ASSERT_EQ(::stat(enginePath().c_str(), &status), 0);
    // Masking with 07777 drops the file-type bits. The permissions must then be exactly owner
    // read-write and read-only for everyone else, with no special bits.
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_TRUE(library.isBound());
    EXPECT_EQ(qApp->styleSheet(), carriedSheet());
}

TEST_F(ApplySkin, ALaterStartUsesThePresentEngineAndLeavesItUntouched) {
    // An engine of the right name but other bytes (an older build, say) is used as it is.
    const QByteArray altered = skinLibraryBytes() + QByteArray("older build");
    writeFile(enginePath(), altered);
    // Backdating a day means a rewrite, even within the same second, would show as a changed time.
    const auto written = fs::last_write_time(enginePath()) - std::chrono::hours(24);
    fs::last_write_time(enginePath(), written);
    struct stat before {};
    ASSERT_EQ(::stat(enginePath().c_str(), &before), 0);

    applySkin(folder.string(), library);

    struct stat after {};
    ASSERT_EQ(::stat(enginePath().c_str(), &after), 0);
    // The same inode shows the file was not replaced by a new one. The unchanged time and bytes
    // show it was not rewritten in place either.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(fs::last_write_time(enginePath()), written);
    EXPECT_EQ(contentOf(enginePath()), altered);
    EXPECT_TRUE(library.isBound());
    EXPECT_EQ(qApp->styleSheet(), carriedSheet());
}

TEST_F(ApplySkin, AnUnwritableFolderIsNoErrorWhenTheEngineIsFoundElsewhere) {
    // The folder does not exist, so nothing can be written; the engine already loaded under its
    // name stands in for one found by the dynamic linker's search.
    void* loaded = ::dlopen(VINTRALE_SKIN_ENGINE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(loaded, nullptr);
    // A path under the scratch folder that is never created.
    const fs::path missing = folder / "not-there";

    applySkin(missing.string(), library);

    // applySkin must not create the missing folder.
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_TRUE(library.isBound());
    EXPECT_EQ(qApp->styleSheet(), carriedSheet());
    // Drops both the library's binding and the test's own handle, so the engine loaded under its
    // name does not stay in the process.
    library.unload();
    ::dlclose(loaded);
}

// A start whose engine cannot be bound stops with the error box, status 255 and nothing else.
class ApplySkinFails : public ApplySkin, public ::testing::WithParamInterface<const char*> {};

// Each parameter sets up one way the engine cannot be bound. applySkin runs in a child that must
// exit with 255 after printing the scripted box.
TEST_P(ApplySkinFails, WithTheErrorNamingTheEngineAndItsFunction) {
    // The threadsafe style re-runs the test binary for the child rather than forking this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string entry = GetParam();
    std::string directory = folder.string();
    if (entry == "folder") {
        // A directory under the engine's name exists but cannot be loaded. The final check expects
        // it to be left in place.
        fs::create_directory(enginePath());
    } else if (entry == "damaged file") {
        // Only the first 4096 bytes: a truncated engine.
        writeFile(enginePath(), skinLibraryBytes().left(4096));
    } else if (entry == "library without the function") {
        // A shared library under the engine's name that lacks the function the error names.
        fs::copy_file(VINTRALE_NOT_AN_ENGINE, enginePath());
    } else if (entry == "engine of another user") {
        // Only root can chown a file to another owner, so other users skip this entry.
        if (::geteuid() != 0) {
            GTEST_SKIP() << "only the superuser can give a file away";
        }
        fs::copy_file(VINTRALE_SKIN_ENGINE, enginePath());
        ASSERT_EQ(::chown(enginePath().c_str(), 4321, 4321), 0);
    } else if (entry == "engine in a folder anyone may write") {
        // The user's own file, yet anyone could have put it there or swapped it since.
        fs::copy_file(VINTRALE_SKIN_ENGINE, enginePath());
        // perms::all gives read, write and search to owner, group and others.
        fs::permissions(folder, fs::perms::all);
    } else if (entry == "engine of another user in the installed library folder") {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "only the superuser can give a file away";
        }
        // Nothing can be written to or loaded from the program's own folder: the installed
        // folder's file is the one the start would come to.
        const fs::path bin = folder / "bin";
        fs::create_directories(bin / ".SkinH_EL.so");
        const fs::path installed = installedLibraryFolder(bin.string());
        fs::create_directories(installed);
        fs::copy_file(VINTRALE_SKIN_ENGINE, installed / ".SkinH_EL.so");
        ASSERT_EQ(::chown((installed / ".SkinH_EL.so").c_str(), 4321, 4321), 0);
        directory = bin.string();
    }
    // If the dynamic linker's own search already finds an engine, the failure cannot be provoked.
    // The child then exits 0 with a note, so the expectation fails with that note instead.
    EXPECT_EXIT(
        {
            if (::dlopen(".SkinH_EL.so", RTLD_NOW) != nullptr) {
                std::cerr << "an engine is installed where the search finds it";
                std::_Exit(0);
            }
            setMessageBoxScript([](const MessageBoxRequest& request) {
                std::cerr << request.caption.toStdString() << ": " << request.text.toStdString()
                          << " style " << static_cast<int>(request.style) << '\n';
                return MessageAnswer::ok;
            });
            applySkin(directory, library);
            std::cerr << "the start went on";
        },
        ::testing::ExitedWithCode(255), "错误: .*\\.SkinH_EL\\.so.*SkinH_AttachRes.* style 16");
    // Back in the parent, only the folder entry may leave a directory at the engine path.
    EXPECT_EQ(fs::is_directory(enginePath()), entry == "folder") << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(Entries, ApplySkinFails,
                         ::testing::Values("folder", "damaged file", "library without the function",
                                           "engine of another user",
                                           "engine in a folder anyone may write",
                                           "engine of another user in the installed library "
                                           "folder"),
                         [](const auto& entry) {
                             // gtest names may hold only letters, digits and underscores, so the
                             // spaces in each parameter are dropped.
                             std::string name = entry.param;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
} // namespace vintrale
