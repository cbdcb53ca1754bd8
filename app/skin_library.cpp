#include "app/skin_library.h"

#include "platform/file_ops.h"
#include "platform/file_trust.h"

#include <dlfcn.h>
#include <limits>
#include <unistd.h>

namespace vintrale {

namespace {

OwnedFd openTrustedEngine(const std::string& folder) {
    return openTrustedFile(folder, std::string(skinLibraryFileName), ::geteuid());
}

// Loads what was checked, not what the path names by now: the descriptor's own file.
void* loadTrustedEngine(const std::string& folder) {
    const OwnedFd file = openTrustedEngine(folder);
    // A damaged file there counts as one that cannot be loaded, rather than crash the loader.
    if (!file.valid() || !isWholeSharedObject(file.get())) {
        return nullptr;
    }
    const std::string checked = "/proc/self/fd/" + std::to_string(file.get());
    return ::dlopen(checked.c_str(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

std::string skinLibraryPath(std::string_view programDirectory) {
    std::string path(programDirectory);
    path += '/';
    path += skinLibraryFileName;
    return path;
}

std::string installedLibraryFolder(std::string_view programDirectory) {
    std::string folder(programDirectory);
    folder += '/';
    folder += VINTRALE_INSTALLED_LIBRARY_FOLDER;
    return folder;
}

bool mayWriteEngine(const std::string& programDirectory) {
    if (openTrustedEngine(installedLibraryFolder(programDirectory)).valid()) {
        return false;
    }
    return isTrustedFolderForOwnFile(programDirectory, ::geteuid());
}

SkinLibrary::~SkinLibrary() {
    unload();
}

bool SkinLibrary::bind(const std::optional<std::string>& programDirectory) {
    if (isBound()) {
        return true;
    }
    void* handle = nullptr;
    if (programDirectory) {
        handle = loadTrustedEngine(*programDirectory);
        if (handle == nullptr) {
            handle = loadTrustedEngine(installedLibraryFolder(*programDirectory));
        }
    }
    if (handle == nullptr) {
        // No slash in the name: LD_LIBRARY_PATH, ld.so.cache and the system's library folders.
        handle = ::dlopen(std::string(skinLibraryFileName).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (handle == nullptr) {
        return false;
    }
    void* function = ::dlsym(handle, attachResName);
    if (function == nullptr) {
        ::dlclose(handle);
        return false;
    }
    handle_ = handle;
    // POSIX guarantees that a dlsym result for a function may be used as a function pointer.
    attachRes_ = reinterpret_cast<AttachRes>(function);
    return true;
}

int SkinLibrary::attachRes(std::span<const unsigned char> data, const char* password, int a, int b,
                           int c) {
    if (!isBound()) {
        return -1;
    }
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return -1;
    }
    return attachRes_(data.data(), static_cast<int>(data.size()), password, a, b, c);
}

void SkinLibrary::unload() {
    attachRes_ = nullptr;
    if (handle_ != nullptr) {
        ::dlclose(handle_);
        handle_ = nullptr;
    }
}

} // namespace vintrale
