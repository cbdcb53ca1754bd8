#pragma once

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace vintrale::qt {

// An open file descriptor, closed when it goes out of scope. -1 holds nothing.
class OwnedFd {
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) : fd_(fd) {}
    ~OwnedFd();
    OwnedFd(OwnedFd&& other) noexcept : fd_(other.release()) {}
    OwnedFd& operator=(OwnedFd&& other) noexcept;
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();

private:
    int fd_ = -1;
};

// Code is run only from a file that no one but `user` and the system can change: the file is
// owned by `user` or by root and writable by neither its group nor others, and the folder that
// holds it is owned by `user` or by root and not writable by others, unless the folder has the
// sticky bit (then others cannot remove or rename what is not theirs) and the file is `user`'s.
// A folder writable by its group is accepted, as a user's private group makes it on many systems;
// a file in it still has to be `user`'s or root's, and no one else can give away a file.
bool isTrustedFile(const struct stat& file, const struct stat& folder, uid_t user);

// A folder `user` may write a file into and then trust what is there: the rule above for a
// folder holding a file of `user`'s own.
bool isTrustedFolderForOwnFile(const struct stat& folder, uid_t user);

// Opens `folder`/`name` for reading when what it names passes isTrustedFile for `user`; else
// an empty OwnedFd. A symbolic link there is followed only when the link itself is `user`'s or
// root's in a folder that passes the rule, and then the file it leads to must pass the rule in
// the folder that really holds it. Every check is made on what was opened, so the descriptor
// is the very file that was checked, whatever is renamed meanwhile: load it through
// /proc/self/fd, never by its path again.
OwnedFd openTrustedFile(const std::string& folder, const std::string& name, uid_t user);

// Whether `user` may put a file of their own in place of the entry `folder`/`name`: only where no
// one else can swap entries (the folder rule above), and in a folder its group or others may
// write to (a shared group folder, or one with the sticky bit) only in place of `user`'s own
// entry, never another account's.
bool mayReplaceEntry(const struct stat& folder, const struct stat& entry, uid_t user);

// The same, for the entry `folder`/`name` as it is on disk now.
bool mayReplaceEntry(const std::string& folder, const std::string& name, uid_t user);

// True when `folder` exists and passes isTrustedFolderForOwnFile for `user`.
bool isTrustedFolderForOwnFile(const std::string& folder, uid_t user);

} // namespace vintrale::qt
