/*
 * Tests the POSIX file helpers on real files in a scratch folder: entryExists, the two ways of
 * writing a new file, and isWholeSharedObject. Each FileOps case gets a fresh folder in SetUp.
 * TearDown gives the owner full rights back first, so a case that made the folder read-only can
 * still be removed. NewFile runs every write case once per entry of writeWays, so the nameless
 * path and the temporary-name path must keep the same rules: the whole content at mode 0644, an
 * existing entry left as it was, and no stray names after a failure. Content reaches the file
 * through FileFiller callbacks that are given the open descriptor.
 */
#include "qt/posix/file_ops.h"
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <link.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vintrale::qt {
namespace {

namespace fs = std::filesystem;

// Views the characters as raw bytes without copying, so the span is valid only while `text` lives;
// the fillers below call it on a string they hold themselves.
std::span<const std::byte> bytesOf(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

// Reads in binary mode so that every byte comes back, including the zero byte inside the ELF
// sample content.
std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

using NewFileWriter = bool (*)(const std::string&, const FileFiller&, mode_t);

// Pairs a label for test names with a plain function pointer, which is why the writeWays entries
// are captureless lambdas.
struct WriteWay {
    const char* name;
    NewFileWriter write;
};

// gtest calls PrintTo to show a parameter in its output; without it the struct would be printed as
// raw bytes.
void PrintTo(const WriteWay& way, std::ostream* out) {
    *out << way.name;
}

// Both ways of creating a file: the one every capable file system takes, and the temporary-name
// way the others fall back to.
const WriteWay writeWays[] = {
    {"Nameless",
     [](const std::string& p, const FileFiller& f, mode_t m) {
         return writeNewFileAtomically(p, f, m);
     }},
    {"TemporaryName",
     [](const std::string& p, const FileFiller& f, mode_t m) {
         return writeNewFileThroughTemporaryName(p, f, m);
     }},
};

// The lambda holds its own copy of content, so the filler stays usable after the caller's string
// is gone; it succeeds exactly when writeAll does.
FileFiller contentFiller(const std::string& content) {
    return [content](int fd) {
        return writeAll(fd, bytesOf(content));
    };
}

// Each case gets an empty folder of its own, removed afterwards.
class FileOps : public ::testing::Test {
protected:
    void SetUp() override { folder = freshScratchFolder(VINTRALE_SCRATCH_DIR); }
    // Adds the owner's rights back before removing, because AReadOnlyFolderIsAQuietFailure leaves
    // the folder at read and search only, and nothing could then be removed from inside it.
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    // Whatever the folder holds besides `except`: leftovers of a write that should have left none.
    std::vector<std::string> othersThan(const std::string& except = {}) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // Compares bare file names, so `except` is a name such as .SkinH_EL.so and not a path;
            // with the default empty name, every entry is returned.
            if (entry.path().filename() != except) {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    std::string target() const { return (folder / ".SkinH_EL.so").string(); }

    fs::path folder;
};

class NewFile : public FileOps, public ::testing::WithParamInterface<WriteWay> {
protected:
    // Static because GetParam is static in WithParamInterface; every write asks for mode 0644,
    // which IsWrittenWholeAndReadable then checks on the result.
    static bool write(const std::string& path, const FileFiller& fill) {
        return GetParam().write(path, fill, 0644);
    }
};

// The last argument names each instance after its way, for example
// Ways/NewFile.IsWrittenWholeAndReadable/Nameless.
INSTANTIATE_TEST_SUITE_P(Ways, NewFile, ::testing::ValuesIn(writeWays),
                         [](const auto& way) { return std::string(way.param.name); });

TEST_F(FileOps, AnyEntryOfTheNameExists) {
    EXPECT_FALSE(entryExists(target()));

    struct Case {
        const char* description;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a file",
         [](const fs::path& p) {
             std::ofstream(p) << "x";
         }},
        {"an empty file",
         [](const fs::path& p) {
             std::ofstream{p};
         }},
        {"a folder",
         [](const fs::path& p) {
             fs::create_directory(p);
         }},
        {"a link pointing nowhere",
         [](const fs::path& p) {
             // A dangling link must still count, so the test expects the entry itself to be
             // checked and the link not to be followed.
             fs::create_symlink("nowhere", p);
         }},
    };
    for (const Case& c : cases) {
        // Clears whatever the previous case made, whether file, folder or link, so each case
        // starts from an absent name.
        fs::remove_all(target());
        c.make(target());
        EXPECT_TRUE(entryExists(target())) << c.description;
    }
}

TEST_P(NewFile, IsWrittenWholeAndReadable) {
    // The explicit length 19 keeps the zero byte after ELF, where a C string would end. The
    // literal is split so that the hex escape does not take in the letters after it: "\x7fELF"
    // would read as \x7fE.
    const std::string content("\x7f"
                              "ELF\0 carried bytes",
                              19);
    ASSERT_TRUE(write(target(), contentFiller(content)));

    EXPECT_EQ(contentOf(target()), content);
    struct stat status {};
    ASSERT_EQ(::stat(target().c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits.
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_TRUE(othersThan(".SkinH_EL.so").empty());
}

TEST_P(NewFile, LeavesAnExistingEntryAlone) {
    struct Case {
        const char* description;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"an older file",
         [](const fs::path& p) {
             std::ofstream(p) << "older";
         }},
        {"a folder",
         [](const fs::path& p) {
             fs::create_directory(p);
         }},
        {"a link pointing nowhere",
         [](const fs::path& p) {
             // The link points to a name in the same folder, so a writer that followed it would
             // create elsewhere; the check on elsewhere below catches that.
             fs::create_symlink(p.parent_path() / "elsewhere", p);
         }},
    };
    for (const Case& c : cases) {
        fs::remove_all(target());
        c.make(target());
        // symlink_status does not follow links, so a link case is compared as a link and not as
        // its missing target.
        const auto before = fs::symlink_status(target()).type();
        // Only a regular file has content to compare; for the other entries the empty string is
        // never used.
        const std::string contentBefore = fs::is_regular_file(target()) ? contentOf(target()) : "";

        EXPECT_FALSE(write(target(), contentFiller("new content"))) << c.description;

        EXPECT_EQ(fs::symlink_status(target()).type(), before) << c.description;
        if (before == fs::file_type::regular) {
            EXPECT_EQ(contentOf(target()), contentBefore) << c.description;
        }
        EXPECT_FALSE(fs::exists(folder / "elsewhere")) << c.description;
        EXPECT_TRUE(othersThan(".SkinH_EL.so").empty()) << c.description;
    }
}

TEST_P(NewFile, AFailedWriteLeavesNothingBehind) {
    // Writes part of the data and then reports failure, so the writer must remove whatever it
    // made, under any name.
    const FileFiller failsHalfway = [](int fd) {
        writeAll(fd, bytesOf("half of the libr"));
        return false;
    };
    EXPECT_FALSE(write(target(), failsHalfway));
    EXPECT_FALSE(entryExists(target()));
    EXPECT_TRUE(othersThan().empty());

    // The next start still writes the whole file.
    EXPECT_TRUE(write(target(), contentFiller("the whole library")));
    EXPECT_EQ(contentOf(target()), "the whole library");
}

TEST_P(NewFile, AWriteCutShortByTheProcessEndingLeavesNoFileOfThatName) {
    // The threadsafe style runs the test again in a fresh child process, and _exit skips all
    // cleanup, so only what the write path has already put on disk counts.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = target();
    EXPECT_EXIT(
        {
            write(path, [](int fd) {
                writeAll(fd, bytesOf("half of the libr"));
                ::_exit(7);
                // Never reached; it gives the lambda the bool return type that FileFiller needs.
                return true;
            });
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_FALSE(entryExists(path));
}

TEST_P(NewFile, AReadOnlyFolderIsAQuietFailure) {
    // The superuser passes folder permission checks, so the write could succeed and the case would
    // prove nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    // Keeps read and search but removes write, so no new entry of any name can be made in the
    // folder.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(write(target(), contentFiller("content")));
    EXPECT_FALSE(entryExists(target()));
}

TEST_P(NewFile, AMissingFolderIsAQuietFailure) {
    // The folder "gone" is never created, so the write has no parent to create the file in.
    const std::string path = (folder / "gone" / ".SkinH_EL.so").string();
    EXPECT_FALSE(write(path, contentFiller("content")));
    EXPECT_FALSE(entryExists(path));
}

// Where the last part that the loader maps ends; debug sections may follow it.
std::size_t loadedEnd(const std::string& image) {
    ElfW(Ehdr) header{};
    // memcpy into local headers avoids depending on the string's alignment, and ElfW picks the 32-
    // or 64-bit layout of the running platform. The caller passes the whole engine image, which
    // holds the header and all program headers.
    std::memcpy(&header, image.data(), sizeof header);
    std::size_t end = 0;
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        std::memcpy(&segment, image.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        // Only PT_LOAD segments are mapped, and the result is the furthest file byte any of them
        // covers: segments ending at offsets 0x1000 and 0x3a20 give 0x3a20.
        if (segment.p_type == PT_LOAD) {
            end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
        }
    }
    return end;
}

TEST_F(FileOps, OnlyAWholeSharedObjectPassesForLoadable) {
    const std::string engine = contentOf(VINTRALE_SHARED_OBJECT);
    // Larger than 8192 bytes, so every cut case below, up to the 4096-byte one, is a real
    // truncation of the engine.
    ASSERT_GT(engine.size(), 8192u);
    const auto write = [this](const std::string& name, const std::string& content) {
        std::ofstream(folder / name, std::ios::binary) << content;
        return (folder / name).string();
    };
    EXPECT_TRUE(isWholeSharedObject(write("whole.so", engine)));
    // Extra bytes after a whole object must still pass, so the check is for a short file, not for
    // an exact length.
    EXPECT_TRUE(isWholeSharedObject(write("with-more.so", engine + "trailing bytes")));

    struct Case {
        const char* description;
        std::string content;
    };
    const Case cases[] = {
        {"empty", ""},
        {"text", "not a library at all, though long enough to hold an ELF header .........."},
        {"header only", engine.substr(0, 64)},
        {"cut inside the program headers", engine.substr(0, 100)},
        {"cut after the first page", engine.substr(0, 4096)},
        {"one byte short of its loaded part", engine.substr(0, loadedEnd(engine) - 1)},
        {"a static archive", "!<arch>\n" + engine.substr(8)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(isWholeSharedObject(write("damaged.so", c.content))) << c.description;
    }
    // A folder and a missing path must both simply give false.
    fs::create_directory(folder / "folder.so");
    EXPECT_FALSE(isWholeSharedObject((folder / "folder.so").string()));
    EXPECT_FALSE(isWholeSharedObject((folder / "missing.so").string()));
}

} // namespace
} // namespace vintrale::qt
