#pragma once

#include "win32/system/holders.h"

#include <cstddef>
#include <span>
#include <string>
#include <windows.h>

namespace vintrale::win32 {

// A new hidden file beside another, under a name nobody can guess, written through its handle
// and deleted by the system when that handle closes (at the process's end too, however it ends)
// unless it was put in place first. Nothing half-written is ever seen under the file's own name,
// and nothing is left behind by a start that dies halfway.
class PendingFile {
public:
    // Made in the folder of `beside`; not open when it cannot be made there.
    explicit PendingFile(const std::string& beside);
    ~PendingFile() = default;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool isOpen() const { return static_cast<bool>(handle_); }
    const std::string& path() const { return path_; }

    // All the bytes, on disk; false when any is missing.
    bool write(std::span<const std::byte> bytes);
    // Renamed to `target` through its own handle, replacing what is there only when asked to,
    // and kept from then on. On failure it stays pending, and goes when it closes.
    bool putInPlaceOf(const std::string& target, bool replace);
    // What the system said when the first step failed (making, writing or renaming the file);
    // ERROR_SUCCESS while none has. Kept here, since the clean-up after a failure calls the
    // system again.
    DWORD error() const { return error_; }

private:
    bool setPending(bool pending);
    // Keeps the thread's last error as the failure's, unless an earlier one is kept; false.
    bool failed(DWORD fallback = ERROR_GEN_FAILURE);

    std::string path_;
    KernelHandle handle_;
    bool pending_ = false;
    DWORD error_ = ERROR_SUCCESS;
};

} // namespace vintrale::win32
