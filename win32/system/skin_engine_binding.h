#pragma once

#include "common/handlers/system_layer.h"
#include "win32/system/holders.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <windows.h>

namespace vintrale::win32 {

// The skin engine, loaded when bound. SkinH_AttachRes is bound by name; the library then stays
// loaded until unload(), after the exit clean-up.
class SkinEngineBinding {
public:
    // Six arguments, the callee removing them from the stack (the system functions' convention;
    // on 64-bit Windows there is only one).
    using AttachRes = int(WINAPI*)(const unsigned char* data, int size, const char* password,
                                   int fourth, int fifth, int sixth);

    SkinEngineBinding() = default;
    ~SkinEngineBinding();
    SkinEngineBinding(const SkinEngineBinding&) = delete;
    SkinEngineBinding& operator=(const SkinEngineBinding&) = delete;

    // Loads the engine from the program's folder, else from the system folder (where the search
    // by bare name leads once the process keeps it there), and from a file there only when it
    // holds exactly `engine`, the carried engine: no other file of that name ever runs. The file
    // is compared under a handle that keeps writers out until it is loaded. Then looks up
    // SkinH_AttachRes; a library without it is unloaded again. False when nothing was bound;
    // why each file was passed over, or not loaded, is noted.
    bool bind(const std::optional<std::string>& programDirectory, std::span<const std::byte> engine,
              ReasonSink& reasons);
    bool isBound() const { return attachRes_ != nullptr; }

    // Calls the bound function and returns its result; -1 when nothing is bound.
    int attachRes(std::span<const std::byte> data, const SkinAttachArguments& arguments);

    void unload();

private:
    ModuleHandle library_;
    AttachRes attachRes_ = nullptr;
};

} // namespace vintrale::win32
