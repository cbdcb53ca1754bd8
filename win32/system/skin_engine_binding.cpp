#include "win32/system/skin_engine_binding.h"

#include "win32/system/file_steps.h"
#include "win32/system/wide_text.h"

#include <limits>

namespace vintrale {

namespace {

HMODULE loadByFullPath(const std::string& programDirectory) {
    const std::wstring path = wideText(joinWin32Path(programDirectory, skinEngineFileNameWin32));
    // The folder of the library itself first for what it needs in turn, then the system's.
    return LoadLibraryExW(path.c_str(), nullptr,
                          LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

HMODULE loadByName() {
    const std::wstring name = wideText(skinEngineFileNameWin32);
    // The safe default folders: the program's own and the system's, never the current folder
    // (an empty DLL folder should take that out of the plain search too, but not every system
    // that runs the program honours it).
    return LoadLibraryExW(name.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

} // namespace

SkinEngineBinding::~SkinEngineBinding() {
    unload();
}

bool SkinEngineBinding::bind(const std::optional<std::string>& programDirectory) {
    if (isBound()) {
        return true;
    }
    // The current folder is no place to look for a library (whoever could write there could
    // have the program run their code): an empty DLL folder takes it out of the search.
    SetDllDirectoryW(L"");
    // A damaged file is a library that cannot be loaded, never a box from the system about it.
    DWORD previousErrorMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousErrorMode);
    HMODULE library = nullptr;
    if (programDirectory && !programDirectory->empty()) {
        library = loadByFullPath(*programDirectory);
    }
    if (library == nullptr) {
        library = loadByName();
    }
    SetThreadErrorMode(previousErrorMode, nullptr);
    if (library == nullptr) {
        return false;
    }
    FARPROC function = GetProcAddress(library, std::string(attachResName).c_str());
    if (function == nullptr) {
        FreeLibrary(library);
        return false;
    }
    library_ = library;
    // GetProcAddress hands out every export as the same pointer type; this one has the shape
    // above.
    attachRes_ = reinterpret_cast<AttachRes>(reinterpret_cast<void (*)()>(function));
    return true;
}

int SkinEngineBinding::attachRes(std::span<const std::byte> data,
                                 const SkinAttachArguments& arguments) {
    if (!isBound() || data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return -1;
    }
    const auto& [fourth, fifth, sixth] = arguments.engineNumbers;
    return attachRes_(reinterpret_cast<const unsigned char*>(data.data()),
                      static_cast<int>(data.size()), arguments.password.c_str(), fourth, fifth,
                      sixth);
}

void SkinEngineBinding::unload() {
    attachRes_ = nullptr;
    if (library_ != nullptr) {
        FreeLibrary(library_);
        library_ = nullptr;
    }
}

} // namespace vintrale
