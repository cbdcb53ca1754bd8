#pragma once

#include "common/handlers/system_layer.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vintrale {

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
// exactly the carried engine's bytes: a file bind() would load.
bool holdsCarriedEngine(const std::string& folder, std::span<const std::byte> engine);

// The skin engine, loaded when bound. SkinH_AttachRes is bound by name; the library then stays
// loaded until unload(), which comes after the exit clean-up.
class SkinLibrary {
public:
    using AttachRes = int (*)(const unsigned char* data, int size, const char* password, int a,
                              int b, int c);

    SkinLibrary() = default;
    ~SkinLibrary();
    SkinLibrary(const SkinLibrary&) = delete;
    SkinLibrary& operator=(const SkinLibrary&) = delete;

    // Loads the engine from the program's folder, else from the installed library folder; then
    // looks up SkinH_AttachRes in what was loaded. A library loaded without that function is
    // unloaded again. False when no function was bound. A file in either folder is loaded only
    // when no one but this user and the system can have changed it (openTrustedFile) and it
    // holds exactly the bytes of `engine`, the carried engine; any other file is passed over,
    // and never run. There is no search by bare name: no file is loaded that was not compared.
    // Without a program folder (it is unknown) nothing is loaded.
    bool bind(const std::optional<std::string>& programDirectory,
              std::span<const std::byte> engine);
    bool isBound() const { return attachRes_ != nullptr; }

    // Calls the bound function and returns its result; -1 when nothing is bound.
    int attachRes(std::span<const std::byte> data, const SkinAttachArguments& arguments);

    void unload();

private:
    void* handle_ = nullptr;
    AttachRes attachRes_ = nullptr;
};

} // namespace vintrale
