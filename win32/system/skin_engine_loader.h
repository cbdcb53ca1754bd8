#pragma once

#include "common/core/reason_sink.h"
#include "common/skin_format/skin_engine_binding.h"
#include "win32/system/holders.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <windows.h>

namespace vintrale::win32 {

// The engine as Windows loads it: from the program's folder, else from the system folder (where
// the search by bare name leads once the process keeps it there), and from a file there only when
// it holds exactly the carried engine. The file is compared under a handle that keeps writers
// out, and the loader is handed that handle's own final path.
struct EngineLoader {
    // Six arguments, the callee removing them from the stack (the system functions' convention;
    // on 64-bit Windows there is only one).
    using AttachRes = int(WINAPI*)(const unsigned char* data, int size, const char* password,
                                   int fourth, int fifth, int sixth);
    using Module = ModuleHandle;

    static std::vector<std::string> folders(const std::optional<std::string>& programDirectory);
    static Module load(const std::string& folder, std::span<const std::byte> engine,
                       ReasonSink& reasons);
    static AttachRes entryPoint(const Module& module, ReasonSink& reasons);
};

using SkinEngine = SkinEngineBinding<EngineLoader>;

} // namespace vintrale::win32
