/*
 * Records each call the handlers make into plain fields and answers it from settings a test put on
 * the object. Calls that reach outside append a label to steps before answering, so a test can
 * check their order even when a call fails.
 */
#include "tests/support/fake_system.h"

#include <algorithm>

namespace vintrale::testing {

MessageAnswer FakeSystem::showMessageBox(std::string_view text, std::string_view caption,
                                         MessageStyle style) {
    const Box box{std::string(text), std::string(caption), style};
    boxes.push_back(box);
    steps.push_back("box " + box.caption);
    // The count rises only around the answer, so onBox sees this box as open through
    // messageBoxesOpen.
    ++boxesOpen;
    const MessageAnswer given = onBox ? onBox(box) : answer;
    --boxesOpen;
    return given;
}

void FakeSystem::fatalError(std::string_view message) {
    fatalErrors.emplace_back(message);
    steps.emplace_back("fatal error");
}

bool FakeSystem::putClipboardText(std::string_view text) {
    if (clipboardRefuses) {
        return false;
    }
    clipboard = std::string(text);
    return true;
}

bool FakeSystem::openWithShell(std::string_view operation, std::string_view target,
                               std::string_view parameterText) {
    shellOpens.push_back({std::string(operation), std::string(target), std::string(parameterText)});
    // The request is recorded even when refused.
    return !shellRefuses;
}

std::vector<ProcessEntry> FakeSystem::listProcesses() {
    steps.emplace_back("list processes");
    return processes;
}

bool FakeSystem::writeNewFile(const std::string& path, std::span<const std::byte> bytes) {
    steps.push_back("write " + path);
    // An existing path is never overwritten: the write fails, but its step is still noted.
    if (files.contains(path)) {
        return false;
    }
    files[path] = std::vector<std::byte>(bytes.begin(), bytes.end());
    return true;
}

bool FakeSystem::engineFileHolds(const std::string& path, std::span<const std::byte> engine) {
    const auto file = files.find(path);
    return file != files.end() && std::ranges::equal(file->second, engine);
}

bool FakeSystem::replaceFile(const std::string& path, std::span<const std::byte> bytes) {
    steps.push_back("replace " + path);
    // Fails only for paths listed in unreplaceable; any other path is created or overwritten.
    if (unreplaceable.contains(path)) {
        return false;
    }
    files[path] = std::vector<std::byte>(bytes.begin(), bytes.end());
    return true;
}

bool FakeSystem::bindSkinEngine(const std::optional<std::string>& programDirectory,
                                std::span<const std::byte> engine) {
    steps.push_back("bind " + programDirectory.value_or("(unknown folder)"));
    // Example: with folder "/opt/vintrale" and files["/opt/vintrale/engine.so"] equal to engine,
    // besideProgram is true, yet binding still fails while engineLoads is false.
    const bool besideProgram =
        programDirectory && engineFileHolds(skinEnginePath(*programDirectory), engine);
    return engineLoads && (besideProgram || engineElsewhere);
}

int FakeSystem::attachSkin(std::span<const std::byte> skinData,
                           const SkinAttachArguments& arguments) {
    steps.emplace_back("attach");
    attaches.push_back({std::vector<std::byte>(skinData.begin(), skinData.end()), arguments});
    return 0;
}

std::uint32_t FakeSystem::readClock(void* context) {
    // The context is the FakeSystem that bootClock passed; each read is counted while the time
    // stays at now.
    auto* system = static_cast<FakeSystem*>(context);
    ++system->clockReads;
    return system->now;
}

} // namespace vintrale::testing
