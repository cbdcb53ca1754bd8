#include "win32/system/skin_engine_loader.h"

#include "common/handlers/reason_texts.h"
#include "win32/system/file_steps.h"
#include "win32/system/system_error.h"
#include "win32/system/wide_text.h"

#include <utility>

namespace vintrale::win32 {

namespace {

std::string systemFolder() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? utf8Text(std::wstring(folder, length)) : std::string();
}

// Loads the engine at `path` only when the file there holds exactly `engine`. The file is held
// open with no sharing but reading from before the comparison until the library is loaded, and
// the loader is handed the held file's own final path rather than `path` again: a link or a
// junction on the way could be pointed elsewhere in between, the held file cannot be moved. A
// link at the name itself is never held. What the engine needs in turn comes from the system
// folder alone.
ModuleHandle loadIfCarriedEngine(const std::string& folder, std::span<const std::byte> engine,
                                 ReasonSink& reasons) {
    const std::string path = joinPath(folder, skinEngineFileName);
    const HeldFile file(path);
    if (!file.isOpen()) {
        reasons.note(ReasonTopic::skin, why::noEngineToTrustIn(folder));
        return {};
    }
    if (engine.empty() || !file.holds(engine)) {
        reasons.note(ReasonTopic::skin, why::notTheCarriedEngine(folder));
        return {};
    }
    const std::wstring held = file.finalPath();
    if (held.empty()) {
        const DWORD error = GetLastError();
        reasons.note(ReasonTopic::skin,
                     why::engineNotLoaded(why::because(
                         path, "where the held file lies is unknown, " + systemErrorCause(error))));
        return {};
    }
    ModuleHandle library(LoadLibraryExW(held.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!library) {
        const DWORD error = GetLastError();
        reasons.note(ReasonTopic::skin,
                     why::engineNotLoaded(why::because(utf8Text(held), systemErrorCause(error))));
    }
    return library;
}

} // namespace

std::vector<std::string> EngineLoader::folders(const std::optional<std::string>& programDirectory) {
    std::vector<std::string> folders;
    if (programDirectory && !programDirectory->empty()) {
        folders.push_back(*programDirectory);
    }
    // The platform's search by bare name, as the process has set it: the system folder alone.
    if (std::string system = systemFolder(); !system.empty()) {
        folders.push_back(std::move(system));
    }
    return folders;
}

EngineLoader::Module EngineLoader::load(const std::string& folder,
                                        std::span<const std::byte> engine, ReasonSink& reasons) {
    // A damaged file is a library that cannot be loaded, never a box from the system about it.
    DWORD previousErrorMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousErrorMode);
    Module library = loadIfCarriedEngine(folder, engine, reasons);
    SetThreadErrorMode(previousErrorMode, nullptr);
    return library;
}

EngineLoader::AttachRes EngineLoader::entryPoint(const Module& module, ReasonSink& reasons) {
    FARPROC function = GetProcAddress(module.get(), std::string(attachResName).c_str());
    if (function == nullptr) {
        const DWORD error = GetLastError();
        reasons.note(ReasonTopic::skin,
                     why::because(why::engineWithoutEntryPoint(), systemErrorCause(error)));
        return nullptr;
    }
    // GetProcAddress hands out every export as the same pointer type; this one has the shape
    // above.
    return reinterpret_cast<AttachRes>(reinterpret_cast<void (*)()>(function));
}

} // namespace vintrale::win32
