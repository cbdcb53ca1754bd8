#include "common/handlers/skin_step.h"
#include "qt/system/carried_skin.h"
#include "qt/system/message_box.h"
#include "qt/system/system_layer.h"
#include "tests/support/qt_seams.h"
#include "tests/support/scratch_folder.h"

#include <QApplication>
#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vintrale::qt {
namespace {

namespace fs = std::filesystem;

std::span<const std::byte> bytesOf(const QByteArray& bytes) {
    return std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QByteArray contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

void writeFile(const fs::path& path, const QByteArray& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

// A program folder of its own for each case; no style sheet before or after.
class ApplySkin : public ::testing::Test {
protected:
    void SetUp() override {
        qApp->setStyleSheet(QString());
        folder = freshScratchFolder(VINTRALE_SCRATCH_DIR);
    }
    void TearDown() override {
        library.unload();
        qApp->setStyleSheet(QString());
        fs::remove_all(folder);
    }

    fs::path enginePath() const { return folder / ".SkinH_EL.so"; }
    static QString carriedSheet() { return QString::fromUtf8(skinData().mid(5)); }

    fs::path folder;
    SystemLayer system;
    SkinEngine& library = system.skinEngine();
};

TEST_F(ApplySkin, CarriesTheEngineAsBuiltAndItsSkin) {
    std::ifstream built(VINTRALE_SKIN_ENGINE, std::ios::binary);
    const std::string engine{std::istreambuf_iterator<char>(built), {}};
    EXPECT_EQ(skinLibraryBytes(), QByteArray(engine.data(), static_cast<qsizetype>(engine.size())));
    EXPECT_TRUE(skinData().startsWith(QByteArray(".SHE\0", 5)));
}

TEST_F(ApplySkin, FormsTheEnginePathWithOneSeparator) {
    EXPECT_EQ(skinLibraryPath("/opt/vintrale"), "/opt/vintrale/.SkinH_EL.so");
    EXPECT_EQ(skinLibraryPath(""), "/.SkinH_EL.so"); // an executable in the root folder
}

TEST_F(ApplySkin, AFirstStartWritesTheHiddenEngineThenAttachesTheSkin) {
    applySkin(folder.string(), system);

    EXPECT_EQ(contentOf(enginePath()), skinLibraryBytes());
    struct stat status {};
    ASSERT_EQ(::stat(enginePath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_TRUE(library.isBound());
    EXPECT_EQ(qApp->styleSheet(), carriedSheet());
}

TEST_F(ApplySkin, ALaterStartLeavesTheCarriedEngineUntouched) {
    writeFile(enginePath(), skinLibraryBytes());
    fs::permissions(enginePath(), fs::perms(0644));
    const auto written = fs::last_write_time(enginePath()) - std::chrono::hours(24);
    fs::last_write_time(enginePath(), written);
    struct stat before {};
    ASSERT_EQ(::stat(enginePath().c_str(), &before), 0);

    applySkin(folder.string(), system);

    struct stat after {};
    ASSERT_EQ(::stat(enginePath().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(fs::last_write_time(enginePath()), written);
    EXPECT_TRUE(library.isBound());
    EXPECT_EQ(qApp->styleSheet(), carriedSheet());
}

// Whatever else lies under the engine's name in the player's own folder (an older build, a cut
// file, another library, another user's file) is replaced by the carried engine in one step, and
// only that is loaded: the recording engine, run, would take the skin in place of the style.
TEST_F(ApplySkin, AnyOtherFileInTheOwnFolderIsReplacedByTheCarriedEngine) {
    const QByteArray recording = contentOf(VINTRALE_RECORDING_ENGINE);
    const struct {
        const char* what;
        QByteArray content;
        bool othersFile;
    } cases[] = {
        {"an older build", skinLibraryBytes() + QByteArray("older build"), false},
        {"a cut file", skinLibraryBytes().left(4096), false},
        {"another library with the entry point", recording, false},
        {"a library without the function", contentOf(VINTRALE_NOT_AN_ENGINE), false},
        {"another user's engine", skinLibraryBytes(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.othersFile && ::geteuid() != 0) {
            continue; // only the superuser can give a file away
        }
        fs::remove(enginePath());
        writeFile(enginePath(), c.content);
        if (c.othersFile) {
            ASSERT_EQ(::chown(enginePath().c_str(), 4321, 4321), 0);
        }

        applySkin(folder.string(), system);

        EXPECT_EQ(contentOf(enginePath()), skinLibraryBytes());
        struct stat status {};
        ASSERT_EQ(::stat(enginePath().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0644u);
        EXPECT_EQ(status.st_uid, ::geteuid());
        EXPECT_TRUE(library.isBound());
        EXPECT_EQ(qApp->styleSheet(), carriedSheet());
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
            << "a temporary file was left";
        library.unload();
        qApp->setStyleSheet(QString());
    }
}

TEST_F(ApplySkin, AnUnwritableFolderIsNoErrorWhenTheInstalledFolderHoldsTheEngine) {
    // A folder of the engine's name in bin/ stops any write there, even the superuser's.
    const fs::path bin = folder / "bin";
    fs::create_directories(bin / ".SkinH_EL.so");
    const fs::path installed = installedLibraryFolder(bin.string());
    fs::create_directories(installed);
    writeFile(installed / ".SkinH_EL.so", skinLibraryBytes());
    fs::permissions(installed / ".SkinH_EL.so", fs::perms(0644));

    applySkin(bin.string(), system);

    EXPECT_TRUE(fs::is_directory(bin / ".SkinH_EL.so"));
    EXPECT_TRUE(library.isBound());
    EXPECT_EQ(qApp->styleSheet(), carriedSheet());
}

// Only the carried engine in the installed library folder makes the program an installed one
// that writes nothing beside itself; a stale engine of another version there is passed over, and
// a copy in the player's own folder writes and runs its own.
TEST_F(ApplySkin, OnlyTheCarriedEngineInTheInstalledFolderKeepsTheProgramsFolderUntouched) {
    const struct {
        const char* what;
        std::optional<QByteArray> installed;
        bool writtenBeside;
    } cases[] = {
        {"no installed engine", std::nullopt, true},
        {"the carried engine installed", skinLibraryBytes(), false},
        {"another version installed", skinLibraryBytes() + QByteArray("older build"), true},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path bin = folder / std::to_string(++number) / "bin";
        fs::create_directories(bin);
        const fs::path installed = installedLibraryFolder(bin.string());
        if (c.installed) {
            fs::create_directories(installed);
            writeFile(installed / ".SkinH_EL.so", *c.installed);
            fs::permissions(installed / ".SkinH_EL.so", fs::perms(0644));
        }

        applySkin(bin.string(), system);

        EXPECT_EQ(fs::exists(bin / ".SkinH_EL.so"), c.writtenBeside);
        if (c.installed) {
            EXPECT_EQ(contentOf(installed / ".SkinH_EL.so"), *c.installed) << "changed";
        }
        EXPECT_TRUE(library.isBound());
        EXPECT_EQ(qApp->styleSheet(), carriedSheet());
        library.unload();
        qApp->setStyleSheet(QString());
    }
}

// The binding itself loads no file of the engine's name but one holding the carried bytes, even
// the user's own in the user's own folder.
TEST_F(ApplySkin, TheBindingLoadsNoFileButTheCarriedEngine) {
    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"another library with the entry point", contentOf(VINTRALE_RECORDING_ENGINE)},
        {"the carried engine and one byte more", skinLibraryBytes() + QByteArray(1, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(enginePath());
        writeFile(enginePath(), c.content);
        fs::permissions(enginePath(), fs::perms(0644));
        const QByteArray carried = skinLibraryBytes();
        EXPECT_FALSE(library.bind(folder.string(), bytesOf(carried), system.reasons()));
        EXPECT_EQ(::dlopen(enginePath().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "loaded";
        EXPECT_EQ(contentOf(enginePath()), c.content) << "the binding changed the file";
    }
}

// The recording engine, put in the program's folder under the engine's name: what it was
// handed, and what it is to answer.
class RecordingEngine {
public:
    explicit RecordingEngine(const fs::path& path) {
        fs::copy_file(VINTRALE_RECORDING_ENGINE, path);
        // The skin step's own loading then finds this one and shares it.
        handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(handle_, nullptr) << ::dlerror();
    }
    ~RecordingEngine() {
        if (handle_ != nullptr) {
            ::dlclose(handle_);
        }
    }
    RecordingEngine(const RecordingEngine&) = delete;
    RecordingEngine& operator=(const RecordingEngine&) = delete;

    void answer(int value) const {
        reinterpret_cast<void (*)(int)>(::dlsym(handle_, "recordingEngineAnswer"))(value);
    }
    struct Call {
        int calls = 0;
        QByteArray data;
        bool nullPassword = true;
        std::string password;
        int arguments[3] = {0, 0, 0};
    };
    Call lastCall() const {
        using Read = int (*)(const char**, int*, int*, const char**, int*);
        const auto read = reinterpret_cast<Read>(::dlsym(handle_, "recordingEngineCall"));
        Call call;
        const char* bytes = nullptr;
        int size = 0;
        int nullPassword = 1;
        const char* password = nullptr;
        call.calls = read(&bytes, &size, &nullPassword, &password, call.arguments);
        call.data = QByteArray(bytes, size);
        call.nullPassword = nullPassword != 0;
        call.password = password;
        return call;
    }

private:
    void* handle_ = nullptr;
};

// A file step that fails says why, once, when the program's log is switched on; else nothing.
TEST_F(ApplySkin, AFailedFileStepSaysWhyWhenAsked) {
    const fs::path inMissingFolder = folder / "missing" / "file";
    const std::byte bytes[] = {std::byte{1}};
    {
        const testing::CollectedLog log;
        EXPECT_FALSE(system.writeNewFile(inMissingFolder.string(), bytes));
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines[0].startsWith(QStringLiteral("vintrale.files: not written:")));
        EXPECT_TRUE(log.lines[0].contains(QString::fromStdString(inMissingFolder.string())));
    }
    EXPECT_FALSE(
        QLoggingCategory("vintrale.files", QtCriticalMsg).isWarningEnabled()); // off unless asked
}

// The skin goes to the engine with a present but empty password and the three ones, and the
// start goes on whatever the engine answers.
TEST_F(ApplySkin, HandsTheSkinOverWithAnEmptyPasswordAndOnesWhateverTheAnswer) {
    const testing::CarriedEngine carried(contentOf(VINTRALE_RECORDING_ENGINE));
    for (const int answer : {0, 1, -1, 42}) {
        fs::remove_all(enginePath());
        const RecordingEngine engine(enginePath());
        engine.answer(answer);
        applySkin(folder.string(), system);

        const RecordingEngine::Call call = engine.lastCall();
        EXPECT_EQ(call.calls, 1) << answer;
        EXPECT_EQ(call.data, skinData()) << answer;
        EXPECT_FALSE(call.nullPassword) << answer;
        EXPECT_EQ(call.password, "") << answer;
        EXPECT_EQ(call.arguments[0], 1) << answer;
        EXPECT_EQ(call.arguments[1], 1) << answer;
        EXPECT_EQ(call.arguments[2], 1) << answer;
        library.unload();
    }
}

// Two copies of the carried engine, each a library of its own once loaded: one in the program's
// folder, one in the installed library folder. The program's folder comes first.
TEST_F(ApplySkin, TheProgramsFolderComesBeforeTheLibraryFolder) {
    const testing::CarriedEngine carried(contentOf(VINTRALE_RECORDING_ENGINE));
    const fs::path bin = folder / "bin";
    const fs::path installed = installedLibraryFolder(bin.string());
    fs::create_directories(bin);
    fs::create_directories(installed);
    const RecordingEngine inLibraryFolder(installed / ".SkinH_EL.so");
    const RecordingEngine beside(bin / ".SkinH_EL.so");

    applySkin(bin.string(), system);

    EXPECT_EQ(beside.lastCall().calls, 1);
    EXPECT_EQ(inLibraryFolder.lastCall().calls, 0);
    library.unload();
}

// A start whose engine cannot be bound stops with the error box, status 255 and nothing else.
class ApplySkinFails : public ApplySkin, public ::testing::WithParamInterface<const char*> {};

TEST_P(ApplySkinFails, WithTheErrorNamingTheEngineAndItsFunction) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string entry = GetParam();
    std::optional<std::string> directory = folder.string();
    if (entry == "folder") {
        fs::create_directory(enginePath());
    } else if (entry == "another user's library in a shared folder with the sticky bit") {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "only the superuser can give a file away";
        }
        // The folder is the user's, but anyone may add to it: another's file stays theirs.
        fs::copy_file(VINTRALE_NOT_AN_ENGINE, enginePath());
        ASSERT_EQ(::chown(enginePath().c_str(), 4321, 4321), 0);
        fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
    } else if (entry == "engine in a folder anyone may write") {
        // The user's own file, yet anyone could have put it there or swapped it since.
        fs::copy_file(VINTRALE_SKIN_ENGINE, enginePath());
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
    } else if (entry == "another version in the installed library folder") {
        const fs::path bin = folder / "bin";
        fs::create_directories(bin / ".SkinH_EL.so");
        const fs::path installed = installedLibraryFolder(bin.string());
        fs::create_directories(installed);
        fs::copy_file(VINTRALE_NOT_AN_ENGINE, installed / ".SkinH_EL.so");
        directory = bin.string();
    } else if (entry == "another member's library in a group-writable folder") {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "only the superuser can give a file away";
        }
        // Another member of the folder's group may have put it there: it stays theirs, and is
        // never loaded.
        fs::copy_file(VINTRALE_SKIN_ENGINE, enginePath());
        ASSERT_EQ(::chown(enginePath().c_str(), 4321, 4321), 0);
        fs::permissions(folder, fs::perms(02775));
    } else if (entry == "an unknown program folder") {
        // Without a readable executable the folder is unknown, which is not the root folder.
        directory = std::nullopt;
    }
    const fs::path atRoot = fs::path("/") / ".SkinH_EL.so";
    const bool atRootBefore = fs::exists(fs::symlink_status(atRoot));
    EXPECT_EXIT(
        {
            fs::current_path(folder);
            const testing::ScriptedMessageBoxes boxes([](const MessageBoxRequest& request) {
                std::cerr << request.caption.toStdString() << ": " << request.text.toStdString()
                          << " style " << static_cast<int>(request.style) << '\n';
                return MessageAnswer::ok;
            });
            applySkin(directory, system);
            std::cerr << "the start went on";
        },
        ::testing::ExitedWithCode(255), "错误: .*\\.SkinH_EL\\.so.*SkinH_AttachRes.* style 16");
    EXPECT_EQ(fs::is_directory(enginePath()), entry == "folder") << "left as it was";
    EXPECT_FALSE(!atRootBefore && fs::exists(fs::symlink_status(atRoot))) << "written at /";
    if (!directory) {
        EXPECT_TRUE(fs::is_empty(folder)) << "written into the current folder";
    }
    struct stat after {};
    if (::lstat(enginePath().c_str(), &after) == 0 && S_ISREG(after.st_mode) &&
        entry.starts_with("another")) {
        EXPECT_EQ(after.st_uid, 4321u) << "another user's file was replaced";
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, ApplySkinFails,
                         ::testing::Values("folder", "engine in a folder anyone may write",
                                           "another user's library in a shared folder with the "
                                           "sticky bit",
                                           "another member's library in a group-writable folder",
                                           "engine of another user in the installed library "
                                           "folder",
                                           "another version in the installed library folder",
                                           "an unknown program folder"),
                         [](const auto& entry) {
                             std::string name = entry.param;
                             std::erase_if(
                                 name, [](char c) { return c == ' ' || c == '\'' || c == '-'; });
                             return name;
                         });

} // namespace
} // namespace vintrale::qt
