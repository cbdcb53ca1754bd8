#pragma once

#include "handlers/system_layer.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <windows.h>

namespace vintrale {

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

    // Loads the engine by its full path in the program's folder, else by its bare name through
    // the system's safe library search, which leaves out the current folder: a file that someone
    // drops into whatever folder the program is started from is never run. Then looks up
    // SkinH_AttachRes; a library without it is unloaded again. False when nothing was bound.
    bool bind(const std::optional<std::string>& programDirectory);
    bool isBound() const { return attachRes_ != nullptr; }

    // Calls the bound function and returns its result; -1 when nothing is bound.
    int attachRes(std::span<const std::byte> data, const SkinAttachArguments& arguments);

    void unload();

private:
    HMODULE library_ = nullptr;
    AttachRes attachRes_ = nullptr;
};

} // namespace vintrale
