#include "common/handlers/skin_step.h"

#include "common/handlers/reason_texts.h"

namespace vintrale {

namespace {

// A folder that may not be written is no error: the engine may still come from the library
// folders. Nothing carried, nothing written: an empty file would stand there for good.
void putCarriedEngine(const std::string& programDirectory, std::span<const std::byte> engine,
                      SystemLayer& system) {
    if (engine.empty()) {
        return;
    }
    if (!system.mayWriteSkinEngine(programDirectory)) {
        // Noted all the same: when no engine can be bound after this, it is why none was put
        // there.
        system.reasons().note(ReasonTopic::skin, why::mayNotPutEngineInto(programDirectory));
        return;
    }
    const std::string path = system.skinEnginePath(programDirectory);
    if (!system.entryExists(path)) {
        system.writeNewFile(path, engine);
    } else if (!system.engineFileHolds(path, engine)) {
        // Left there, it would stop this start: an older version's engine in the player's own
        // folder must not keep a newer version from starting. What fails to be replaced (a
        // folder of that name, a file in use) stays, and is never loaded.
        system.replaceFile(path, engine);
    }
}

} // namespace

bool applySkin(const std::optional<std::string>& programDirectory, SystemLayer& system) {
    const std::span<const std::byte> engine = system.carriedSkinEngine();
    if (engine.empty()) {
        // A build without its engine: the error box that follows names the engine's file, not
        // this.
        system.reasons().note(ReasonTopic::skin, why::nothingCarried());
    }
    if (programDirectory) {
        putCarriedEngine(*programDirectory, engine, system);
    } else {
        system.reasons().note(ReasonTopic::skin, why::programFolderUnknown());
    }
    if (!system.bindSkinEngine(programDirectory, engine)) {
        system.fatalError("无法从皮肤库“" + system.skinEngineFileName() + "”载入函数“" +
                          std::string(attachResName) + "”，程序无法继续运行。");
        return false;
    }
    system.attachSkin(system.carriedSkinData(), SkinAttachArguments{});
    return true;
}

} // namespace vintrale
