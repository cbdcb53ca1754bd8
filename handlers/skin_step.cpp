#include "handlers/skin_step.h"

namespace vintrale {

bool applySkin(const std::optional<std::string>& programDirectory, SystemLayer& system) {
    if (programDirectory && system.mayWriteSkinEngine(*programDirectory)) {
        const std::string path = system.skinEnginePath(*programDirectory);
        if (!system.entryExists(path)) {
            const std::span<const std::byte> bytes = system.carriedSkinEngine();
            // A read-only folder is no error: the engine may still come from the library
            // folders. Nothing carried, nothing written: an empty file would stand there for good.
            if (!bytes.empty()) {
                system.writeNewFile(path, bytes);
            }
        }
    }
    if (!system.bindSkinEngine(programDirectory)) {
        system.fatalError("无法从皮肤库“" + system.skinEngineFileName() + "”载入函数“" +
                          std::string(attachResName) + "”，程序无法继续运行。");
        return false;
    }
    system.attachSkin(system.carriedSkinData(), SkinAttachArguments{});
    return true;
}

} // namespace vintrale
