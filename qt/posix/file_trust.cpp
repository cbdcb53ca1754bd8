#include "qt/posix/file_trust.h"

#include "qt/posix/process_list.h"

#include <array>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace vintrale::qt {

OwnedFd::~OwnedFd() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

OwnedFd& OwnedFd::operator=(OwnedFd&& other) noexcept {
    if (this != &other) {
        OwnedFd dropped(fd_);
        fd_ = other.release();
    }
    return *this;
}

int OwnedFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

namespace {

bool ownedByUserOrRoot(const struct stat& status, uid_t user) {
    return status.st_uid == user || status.st_uid == 0;
}

// Whether only `user` and the system can add, remove or rename an entry of `entryOwner` there.
bool folderKeepsEntry(const struct stat& folder, uid_t entryOwner, uid_t user) {
    if (!S_ISDIR(folder.st_mode) || !ownedByUserOrRoot(folder, user)) {
        return false;
    }
    if ((folder.st_mode & S_IWOTH) == 0) {
        return true;
    }
    return (folder.st_mode & S_ISVTX) != 0 && entryOwner == user;
}

// The path the kernel holds for an open file; empty when it has none any more.
std::string pathOfOpenFile(int fd) {
    std::array<char, 4096> target{};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size() || target[0] != '/') {
        return {};
    }
    const std::string_view path(target.data(), static_cast<std::size_t>(length));
    if (withoutDeletedMark(path).size() != path.size()) {
        return {}; // removed meanwhile: no folder holds it
    }
    return std::string(path);
}

// The folder that really holds the open file, checked to hold that very file: a path can be
// made to lead elsewhere between reading it and opening it, the file's identity cannot.
bool realFolderOf(int fd, const struct stat& file, struct stat& folder) {
    const std::string path = pathOfOpenFile(fd);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 == path.size()) {
        return false;
    }
    const std::string parent = slash == 0 ? std::string("/") : path.substr(0, slash);
    const OwnedFd holder(::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat entry {};
    return holder.valid() && ::fstat(holder.get(), &folder) == 0 &&
           ::fstatat(holder.get(), path.c_str() + slash + 1, &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
           entry.st_dev == file.st_dev && entry.st_ino == file.st_ino;
}

} // namespace

bool isTrustedFile(const struct stat& file, const struct stat& folder, uid_t user) {
    return S_ISREG(file.st_mode) && ownedByUserOrRoot(file, user) &&
           (file.st_mode & (S_IWGRP | S_IWOTH)) == 0 && folderKeepsEntry(folder, file.st_uid, user);
}

bool isTrustedFolderForOwnFile(const struct stat& folder, uid_t user) {
    return folderKeepsEntry(folder, user, user);
}

OwnedFd openTrustedFile(const std::string& folder, const std::string& name, uid_t user) {
    if (name.empty() || name.find('/') != std::string::npos) {
        return {};
    }
    const OwnedFd holder(
        ::open(folder.empty() ? "/" : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat folderStatus {};
    struct stat entry {};
    if (!holder.valid() || ::fstat(holder.get(), &folderStatus) != 0 ||
        ::fstatat(holder.get(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        return {};
    }
    // Non-blocking, so a named pipe of that name cannot stop the start waiting for a writer.
    int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const bool link = S_ISLNK(entry.st_mode);
    if (link) {
        // Whoever may replace the link decides what it leads to: the link is judged like a file.
        if (!ownedByUserOrRoot(entry, user) ||
            !folderKeepsEntry(folderStatus, entry.st_uid, user)) {
            return {};
        }
    } else {
        flags |= O_NOFOLLOW; // a link put there since the look above is refused, not followed
    }
    OwnedFd file(::openat(holder.get(), name.c_str(), flags));
    struct stat fileStatus {};
    if (!file.valid() || ::fstat(file.get(), &fileStatus) != 0) {
        return {};
    }
    if (link && !realFolderOf(file.get(), fileStatus, folderStatus)) {
        return {};
    }
    if (!isTrustedFile(fileStatus, folderStatus, user)) {
        return {};
    }
    return file;
}

bool mayReplaceEntry(const struct stat& folder, const struct stat& entry, uid_t user) {
    if (!folderKeepsEntry(folder, entry.st_uid, user)) {
        return false;
    }
    // Where the folder's group or others may write too, another account may have put its own
    // file there, and it stays theirs: renamed over, it would become the user's.
    const bool othersMayWrite = (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return !othersMayWrite || entry.st_uid == user;
}

bool mayReplaceEntry(const std::string& folder, const std::string& name, uid_t user) {
    const OwnedFd holder(
        ::open(folder.empty() ? "/" : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat folderStatus {};
    struct stat entry {};
    return holder.valid() && ::fstat(holder.get(), &folderStatus) == 0 &&
           ::fstatat(holder.get(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
           mayReplaceEntry(folderStatus, entry, user);
}

bool isTrustedFolderForOwnFile(const std::string& folder, uid_t user) {
    struct stat status {};
    return ::stat(folder.empty() ? "/" : folder.c_str(), &status) == 0 &&
           isTrustedFolderForOwnFile(status, user);
}

} // namespace vintrale::qt
