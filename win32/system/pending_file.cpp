#include "win32/system/pending_file.h"

#include "win32/system/wide_text.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <windows.h>
// After windows.h: it declares the system's random source (advapi32, a known DLL).
#include <ntsecapi.h>

namespace vintrale::win32 {

namespace {

// 128 random bits, in hexadecimal: no other start, and no other account, can name the file
// before it is there. Empty when the system gives no random bytes.
std::string randomTag() {
    unsigned char bits[16] = {};
    if (RtlGenRandom(bits, sizeof bits) == FALSE) {
        return {};
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string tag;
    for (const unsigned char b : bits) {
        tag += digits[b >> 4];
        tag += digits[b & 0xF];
    }
    return tag;
}

} // namespace

PendingFile::PendingFile(const std::string& beside) {
    const std::string tag = randomTag();
    if (tag.empty()) {
        failed();
        return;
    }
    path_ = beside + "." + tag + ".new";
    // DELETE, to mark it for deletion and to rename it through this handle. No one else may
    // open it meanwhile.
    handle_.reset(CreateFileW(wideText(path_).c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr));
    if (!handle_) {
        failed();
    } else if (!setPending(true)) {
        // It could not be marked: the name is our own, so it goes the ordinary way.
        failed();
        handle_.reset();
        DeleteFileW(wideText(path_).c_str());
    }
}

bool PendingFile::failed(DWORD fallback) {
    if (error_ == ERROR_SUCCESS) {
        const DWORD error = GetLastError();
        error_ = error != ERROR_SUCCESS ? error : fallback;
    }
    return false;
}

bool PendingFile::setPending(bool pending) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = pending ? TRUE : FALSE;
    if (SetFileInformationByHandle(handle_.get(), FileDispositionInfo, &disposition,
                                   sizeof disposition) == 0) {
        return false;
    }
    pending_ = pending;
    return true;
}

bool PendingFile::write(std::span<const std::byte> bytes) {
    if (!isOpen()) {
        return false;
    }
    // The hidden attribute alone: the archive bit a new file would carry is not asked for.
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = FILE_ATTRIBUTE_HIDDEN;
    if (SetFileInformationByHandle(handle_.get(), FileBasicInfo, &basic, sizeof basic) == 0) {
        return failed();
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const DWORD piece =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, std::size_t{1} << 20));
        DWORD done = 0;
        if (WriteFile(handle_.get(), bytes.data() + written, piece, &done, nullptr) == 0) {
            return failed();
        }
        if (done == 0) {
            return failed(ERROR_WRITE_FAULT); // the system took nothing and said nothing
        }
        written += done;
    }
    return FlushFileBuffers(handle_.get()) != 0 || failed();
}

bool PendingFile::putInPlaceOf(const std::string& target, bool replace) {
    if (!isOpen() || !pending_) {
        return failed(ERROR_INVALID_HANDLE);
    }
    const std::wstring name = wideText(target);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    FILE_RENAME_INFO header{};
    header.ReplaceIfExists = replace ? TRUE : FALSE;
    header.RootDirectory = nullptr;
    header.FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::memcpy(buffer.data(), &header, offsetof(FILE_RENAME_INFO, FileName));
    std::memcpy(buffer.data() + offsetof(FILE_RENAME_INFO, FileName), name.data(),
                header.FileNameLength);
    // Kept from here: whether a file marked for deletion may be renamed is the file system's
    // to say. Only the two calls below stand between the unmarking and the file's own name.
    if (!setPending(false)) {
        return failed();
    }
    if (SetFileInformationByHandle(handle_.get(), FileRenameInfo, buffer.data(),
                                   static_cast<DWORD>(buffer.size())) == 0) {
        failed();
        if (!setPending(true)) {
            handle_.reset();
            DeleteFileW(wideText(path_).c_str());
        }
        return false;
    }
    handle_.reset();
    return true;
}

} // namespace vintrale::win32
