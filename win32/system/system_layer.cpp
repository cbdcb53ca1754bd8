#include "win32/system/system_layer.h"

#include "common/handlers/reason_texts.h"
#include "win32/system/carried_data.h"
#include "win32/system/clipboard.h"
#include "win32/system/debug_output_reasons.h"
#include "win32/system/display_dpi.h"
#include "win32/system/fatal_error.h"
#include "win32/system/file_steps.h"
#include "win32/system/folder_trust.h"
#include "win32/system/message_box.h"
#include "win32/system/process_snapshot.h"
#include "win32/system/resource_ids.h"
#include "win32/system/shell_open.h"
#include "win32/system/system_error.h"

#include <windows.h>

namespace vintrale::win32 {

namespace {

// The carried data lives in the executable, not in a library that links this layer.
HMODULE programModule() {
    return GetModuleHandleW(nullptr);
}

std::uint32_t readTickCount(void* /*context*/) {
    return static_cast<std::uint32_t>(GetTickCount());
}

// Counts a box from the moment it waits for its answer until it has one.
class OpenBoxScope {
public:
    explicit OpenBoxScope(int& count) : count_(count) { ++count_; }
    ~OpenBoxScope() { --count_; }
    OpenBoxScope(const OpenBoxScope&) = delete;
    OpenBoxScope& operator=(const OpenBoxScope&) = delete;

private:
    int& count_;
};

} // namespace

SystemLayer::SystemLayer() : SystemLayer(debugOutputReasons()) {}

SystemLayer::SystemLayer(ReasonSink& reasons)
    : reasons_(reasons),
      // The notification area shows small icons at the primary screen's dpi, the system's; the
      // icon carries an image of that size, so none is stretched. Asked each time the icon is
      // shown, so a changed scale is followed the next time.
      trayIcon_([] {
          return carriedIcon(programModule(), VINTRALE_ICON_TRAY,
                             systemMetricAtDpi(SM_CXSMICON, dpiOfWindow(nullptr)));
      }) {}

SystemLayer::~SystemLayer() = default;

MessageAnswer SystemLayer::showMessageBox(std::string_view text, std::string_view caption,
                                          MessageStyle style) {
    const OpenBoxScope open(messageBoxesOpen_);
    return win32::showMessageBox(text, caption, style);
}

int SystemLayer::messageBoxesOpen() const {
    return messageBoxesOpen_;
}

void SystemLayer::fatalError(std::string_view message) {
    win32::fatalError(message);
}

void SystemLayer::beep() {
    MessageBeep(MB_OK);
}

BootClock SystemLayer::bootClock() {
    return {&readTickCount, nullptr};
}

bool SystemLayer::putClipboardText(std::string_view text) {
    return win32::putClipboardText(text);
}

bool SystemLayer::openWithShell(std::string_view operation, std::string_view target,
                                std::string_view parameterText) {
    return win32::openWithShell(operation, target, parameterText);
}

bool SystemLayer::isTrayAvailable() {
    return win32::isTrayAvailable();
}

void SystemLayer::setTrayIcon(std::string_view tipText) {
    trayIcon_.show(tipText);
}

void SystemLayer::removeTrayIcon() {
    trayIcon_.remove();
}

std::vector<ProcessEntry> SystemLayer::listProcesses() {
    return processSnapshot();
}

std::uint32_t SystemLayer::ownProcessId() {
    return GetCurrentProcessId();
}

std::uint32_t SystemLayer::ownUserId() {
    // The session of our own process: the guard compares it with each process's session.
    return sessionOfProcess(GetCurrentProcessId()).value_or(0);
}

std::string SystemLayer::skinEngineFileName() {
    return std::string(win32::skinEngineFileName);
}

std::string SystemLayer::skinEnginePath(const std::string& programDirectory) {
    return joinPath(programDirectory, win32::skinEngineFileName);
}

bool SystemLayer::mayWriteSkinEngine(const std::string& programDirectory) {
    // A missing engine is written wherever the player may write: the file is made under a name
    // of its own and only then given its name, never over an entry, and what runs is compared
    // byte for byte under the hold whoever could write there. An entry that is there is only
    // replaced when it is the player's own, in a folder that no other account may change: never
    // another's file, nor one in a folder shared with others. A folder the player may not write
    // (Program Files, where the installer brings the engine) refuses the file by itself.
    if (programDirectory.empty()) {
        return false;
    }
    const std::string engine = skinEnginePath(programDirectory);
    return !win32::entryExists(engine) ||
           (isPlayersAloneFolder(programDirectory) && isPlayersOwnEntry(engine));
}

bool SystemLayer::entryExists(const std::string& path) {
    return win32::entryExists(path);
}

bool SystemLayer::writeNewFile(const std::string& path, std::span<const std::byte> bytes) {
    const FileStepResult written = writeNewHiddenFile(path, bytes);
    if (!written) {
        reasons_.note(ReasonTopic::files, why::notWritten(path, systemErrorCause(written.error)));
    }
    return static_cast<bool>(written);
}

bool SystemLayer::engineFileHolds(const std::string& path, std::span<const std::byte> engine) {
    return HeldFile(path).holds(engine);
}

bool SystemLayer::replaceFile(const std::string& path, std::span<const std::byte> bytes) {
    const FileStepResult replaced = replaceHiddenFile(path, bytes);
    if (!replaced) {
        reasons_.note(ReasonTopic::files, why::notReplaced(path, systemErrorCause(replaced.error)));
    }
    return static_cast<bool>(replaced);
}

std::span<const std::byte> SystemLayer::carriedSkinEngine() {
    return carriedResource(programModule(), VINTRALE_DATA_SKIN_ENGINE);
}

std::span<const std::byte> SystemLayer::carriedSkinData() {
    return carriedResource(programModule(), VINTRALE_DATA_SKIN);
}

bool SystemLayer::bindSkinEngine(const std::optional<std::string>& programDirectory,
                                 std::span<const std::byte> engine) {
    return skinEngine_.bind(programDirectory, engine, reasons_);
}

int SystemLayer::attachSkin(std::span<const std::byte> skinData,
                            const SkinAttachArguments& arguments) {
    return skinEngine_.attachRes(skinData, arguments);
}

} // namespace vintrale::win32
