#include "qt/system/skin_engine_loader.h"

#include "common/handlers/reason_texts.h"
#include "qt/posix/file_ops.h"
#include "qt/posix/file_trust.h"

#include <dlfcn.h>
#include <unistd.h>

namespace vintrale::qt {

namespace {

OwnedFd openTrustedEngine(const std::string& folder) {
    return openTrustedFile(folder, std::string(skinLibraryFileName), ::geteuid());
}

// Loads what was checked, not what the path names by now: the descriptor's own file, compared
// byte for byte with the carried engine. Only this user and root can write a file that passes
// the trust test, so no one else can change it between the comparison and the load.
void* loadTrustedEngine(const std::string& folder, std::span<const std::byte> engine,
                        ReasonSink& reasons) {
    const OwnedFd file = openTrustedEngine(folder);
    if (!file.valid()) {
        reasons.note(ReasonTopic::skin, why::noEngineToTrustIn(folder));
        return nullptr;
    }
    if (engine.empty() || !fileHolds(file.get(), engine)) {
        reasons.note(ReasonTopic::skin, why::notTheCarriedEngine(folder));
        return nullptr;
    }
    // A damaged file there counts as one that cannot be loaded, rather than crash the loader.
    if (!isWholeSharedObject(file.get())) {
        reasons.note(ReasonTopic::skin, why::damagedEngine(folder));
        return nullptr;
    }
    const std::string checked = "/proc/self/fd/" + std::to_string(file.get());
    void* handle = ::dlopen(checked.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = ::dlerror();
        reasons.note(ReasonTopic::skin, why::engineNotLoaded(error != nullptr ? error : ""));
    }
    return handle;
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

bool mayWriteEngine(const std::string& programDirectory, std::span<const std::byte> engine) {
    // Only the engine this program carries makes it an installed one: a stale engine of another
    // version there would be passed over by the binding, and must not stop a copy in the
    // player's own folder from writing its own.
    if (holdsCarriedEngine(installedLibraryFolder(programDirectory), engine)) {
        return false;
    }
    return isTrustedFolderForOwnFile(programDirectory, ::geteuid());
}

bool holdsCarriedEngine(const std::string& folder, std::span<const std::byte> engine) {
    const OwnedFd file = openTrustedEngine(folder);
    return file.valid() && !engine.empty() && fileHolds(file.get(), engine);
}

void EngineLoader::CloseLibrary::operator()(void* handle) const {
    ::dlclose(handle);
}

std::vector<std::string> EngineLoader::folders(const std::optional<std::string>& programDirectory) {
    if (!programDirectory) {
        return {};
    }
    return {*programDirectory, installedLibraryFolder(*programDirectory)};
}

// No search by bare name after these: an empty entry in LD_LIBRARY_PATH makes the loader look in
// the current folder, which the start has made the program's own, and would run there whatever
// file of that name the two trusted looks have just passed over.
EngineLoader::Module EngineLoader::load(const std::string& folder,
                                        std::span<const std::byte> engine, ReasonSink& reasons) {
    return Module(loadTrustedEngine(folder, engine, reasons));
}

EngineLoader::AttachRes EngineLoader::entryPoint(const Module& module, ReasonSink& reasons) {
    void* function = ::dlsym(module.get(), std::string(attachResName).c_str());
    if (function == nullptr) {
        reasons.note(ReasonTopic::skin, why::engineWithoutEntryPoint());
        return nullptr;
    }
    // POSIX guarantees that a dlsym result for a function may be used as a function pointer.
    return reinterpret_cast<AttachRes>(function);
}

} // namespace vintrale::qt
