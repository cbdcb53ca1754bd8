#pragma once

#include "common/core/reason_sink.h"
#include "common/skin_format/skin_engine_binding.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vintrale::qt {

// The skin engine's file name. The leading dot hides it in the program's folder.
inline constexpr std::string_view skinLibraryFileName = ".SkinH_EL.so";

// The engine's path in the program's folder: the folder, one '/', the file name.
std::string skinLibraryPath(std::string_view programDirectory);

// Where an installation puts the engine: its library folder, found relative to the program's
// folder (lib/vintrale beside bin/).
std::string installedLibraryFolder(std::string_view programDirectory);

// Whether the carried engine may be written into the program's folder: not when the installed
// library folder holds the carried engine, byte for byte (an installed program writes nothing
// beside itself, whoever runs it), and only into a folder where no one else could take its place.
bool mayWriteEngine(const std::string& programDirectory, std::span<const std::byte> engine);

// Whether the engine's file in `folder` passes the trust test (openTrustedFile) and holds
// exactly the carried engine's bytes: a file the binding would load.
bool holdsCarriedEngine(const std::string& folder, std::span<const std::byte> engine);

// The engine as Linux loads it: from the program's folder, else from the installed library folder,
// and from a file there only when no one but this user and the system can have changed it
// (openTrustedFile) and it holds exactly the carried engine's bytes; the loader is handed that
// open descriptor's own file.
struct EngineLoader {
    using AttachRes = int (*)(const unsigned char* data, int size, const char* password, int a,
                              int b, int c);
    struct CloseLibrary {
        void operator()(void* handle) const;
    };
    using Module = std::unique_ptr<void, CloseLibrary>;

    static std::vector<std::string> folders(const std::optional<std::string>& programDirectory);
    static Module load(const std::string& folder, std::span<const std::byte> engine,
                       ReasonSink& reasons);
    static AttachRes entryPoint(const Module& module, ReasonSink& reasons);
};

using SkinEngine = SkinEngineBinding<EngineLoader>;

} // namespace vintrale::qt
