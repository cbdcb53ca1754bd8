#include "qt/posix/file_ops.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <stdio.h> // NOLINT(modernize-deprecated-headers): renameat2 is glibc's, not <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace vintrale::qt {

namespace {

// Closes the descriptor when the step is over, whichever way it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool fillAndSync(int fd, const FileFiller& fill, mode_t mode) {
    // An explicit mode, so the umask of whoever started us does not decide who may read it.
    return fill(fd) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
}

enum class Outcome { created, failed, unsupported };

// A file opened with O_TMPFILE has no name at all until it is linked, so nothing of it can be
// left behind. Not every file system can do that, and naming it needs /proc: "unsupported" sends
// the caller to the temporary-file way.
Outcome writeThroughNamelessFile(const std::string& path, const FileFiller& fill, mode_t mode) {
    FileDescriptor file(::open(folderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (file.get() < 0) {
        const bool unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        return unsupported ? Outcome::unsupported : Outcome::failed;
    }
    if (!fillAndSync(file.get(), fill, mode)) {
        return Outcome::failed;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(file.get());
    // linkat fails with EEXIST rather than replace an entry that appeared meanwhile.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return Outcome::created;
    }
    return errno == ENOENT && !entryExists(self) ? Outcome::unsupported : Outcome::failed;
}

// Gives the finished temporary file its final name without ever replacing an existing entry.
bool linkWithoutReplacing(const std::string& temporary, const std::string& path) {
    if (::link(temporary.c_str(), path.c_str()) == 0) {
        ::unlink(temporary.c_str());
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    // Some file systems have no hard links; a rename told not to replace refuses just the same.
    return ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
}

// Fills a temporary file of a dot-name beside `path` and, once it is whole and on disk, hands it
// to `putInPlace` to give it its final name; a temporary file left over is removed again.
bool writeThroughTemporaryName(const std::string& path, const FileFiller& fill, mode_t mode,
                               bool (*putInPlace)(const std::string& temporary,
                                                  const std::string& path)) {
    if (path.empty() || path.back() == '/') {
        return false;
    }
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = folderOf(path) + "/." + name + ".partial-XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        return false;
    }
    if (!fillAndSync(file.get(), fill, mode) || !putInPlace(temporary, path)) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// rename replaces a file or a link in one step, and refuses to put a file over a folder.
bool renameOver(const std::string& temporary, const std::string& path) {
    return ::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

bool writeNewFileThroughTemporaryName(const std::string& path, const FileFiller& fill,
                                      mode_t mode) {
    return !entryExists(path) && writeThroughTemporaryName(path, fill, mode, linkWithoutReplacing);
}

bool replaceFileAtomically(const std::string& path, std::span<const std::byte> bytes, mode_t mode) {
    return writeThroughTemporaryName(
        path, [bytes](int fd) { return writeAll(fd, bytes); }, mode, renameOver);
}

bool fileHolds(int fd, std::span<const std::byte> bytes) {
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) != bytes.size()) {
        return false;
    }
    std::byte piece[65536];
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t wanted = std::min(sizeof piece, bytes.size() - at);
        const ssize_t got = ::pread(fd, piece, wanted, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0 || std::memcmp(piece, bytes.data() + at, static_cast<std::size_t>(got)) != 0) {
            return false;
        }
        at += static_cast<std::size_t>(got);
    }
    // Nothing after the bytes compared: the file may have grown since it was measured.
    return ::pread(fd, piece, 1, static_cast<off_t>(at)) == 0;
}

bool entryExists(const std::string& path) {
    struct stat status {};
    // lstat: a link counts by itself, even when it points nowhere.
    return ::lstat(path.c_str(), &status) == 0;
}

bool isWholeSharedObject(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return file.get() >= 0 && isWholeSharedObject(file.get());
}

bool isWholeSharedObject(int fd) {
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    ElfW(Ehdr) header{};
    if (::pread(fd, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr))) {
        return false;
    }
    const std::uint64_t tableEnd =
        std::uint64_t{header.e_phoff} + std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
    if (header.e_phoff == 0 || tableEnd > size) {
        return false;
    }
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        const auto at = static_cast<off_t>(header.e_phoff + i * sizeof segment);
        if (::pread(fd, &segment, sizeof segment, at) != static_cast<ssize_t>(sizeof segment)) {
            return false;
        }
        // Checked as a difference, so huge values in a damaged header cannot wrap around.
        if (segment.p_type == PT_LOAD &&
            (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)) {
            return false;
        }
    }
    return true;
}

bool writeAll(int fd, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeNewFileAtomically(const std::string& path, std::span<const std::byte> bytes,
                            mode_t mode) {
    return writeNewFileAtomically(
        path, [bytes](int fd) { return writeAll(fd, bytes); }, mode);
}

bool writeNewFileAtomically(const std::string& path, const FileFiller& fill, mode_t mode) {
    if (path.empty() || path.back() == '/' || entryExists(path)) {
        return false;
    }
    switch (writeThroughNamelessFile(path, fill, mode)) {
    case Outcome::created:
        return true;
    case Outcome::failed:
        return false;
    case Outcome::unsupported:
        break;
    }
    return writeNewFileThroughTemporaryName(path, fill, mode);
}

} // namespace vintrale::qt
