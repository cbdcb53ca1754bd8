#include "win32/system/system_layer_win32.h"

#include "win32/system/carried_data.h"
#include "win32/system/clipboard.h"
#include "win32/system/display_dpi.h"
#include "win32/system/fatal_error.h"
#include "win32/system/file_steps.h"
#include "win32/system/message_box.h"
#include "win32/system/process_snapshot.h"
#include "win32/system/resource_ids.h"
#include "win32/system/shell_open.h"

#include <windows.h>

namespace vintrale {

namespace {

// The carried data lives in the executable, not in a library that links this layer.
HMODULE programModule() {
    return GetModuleHandleW(nullptr);
}

std::uint32_t readTickCount(void*) {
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

Win32SystemLayer::Win32SystemLayer()
    // The notification area shows small icons at the primary screen's dpi, the system's; the
    // icon carries an image of that size, so none is stretched. Asked each time the icon is
    // shown, so a changed scale is followed the next time.
    : trayIcon_([] {
          return carriedIcon(programModule(), VINTRALE_ICON_TRAY,
                             win32::systemMetricAtDpi(SM_CXSMICON, win32::dpiOfWindow(nullptr)));
      }) {}

Win32SystemLayer::~Win32SystemLayer() = default;

void Win32SystemLayer::setTrayEventHandler(std::function<void(int type)> handler) {
    trayIcon_.setEventHandler(std::move(handler));
}

void Win32SystemLayer::setTrayAvailabilityHandler(std::function<void(bool available)> handler) {
    trayIcon_.setAvailabilityHandler(std::move(handler));
}

MessageAnswer Win32SystemLayer::showMessageBox(std::string_view text, std::string_view caption,
                                               MessageStyle style) {
    const OpenBoxScope open(messageBoxesOpen_);
    return showWin32MessageBox(text, caption, style);
}

int Win32SystemLayer::messageBoxesOpen() const {
    return messageBoxesOpen_;
}

void Win32SystemLayer::fatalError(std::string_view message) {
    fatalErrorWin32(message);
}

void Win32SystemLayer::beep() {
    MessageBeep(MB_OK);
}

BootClock Win32SystemLayer::bootClock() {
    return {&readTickCount, nullptr};
}

bool Win32SystemLayer::putClipboardText(std::string_view text) {
    return putClipboardTextWin32(text);
}

bool Win32SystemLayer::openWithShell(std::string_view operation, std::string_view target,
                                     std::string_view parameterText) {
    return openWithShellWin32(operation, target, parameterText);
}

bool Win32SystemLayer::isTrayAvailable() {
    return isTrayAvailableWin32();
}

void Win32SystemLayer::setTrayIcon(std::string_view tipText) {
    trayIcon_.show(tipText);
}

void Win32SystemLayer::removeTrayIcon() {
    trayIcon_.remove();
}

std::vector<ProcessEntry> Win32SystemLayer::listProcesses() {
    return processSnapshot();
}

std::uint32_t Win32SystemLayer::ownProcessId() {
    return GetCurrentProcessId();
}

std::uint32_t Win32SystemLayer::ownUserId() {
    // The session of our own process: the guard compares it with each process's session.
    return sessionOfProcess(GetCurrentProcessId()).value_or(0);
}

std::string Win32SystemLayer::skinEngineFileName() {
    return std::string(skinEngineFileNameWin32);
}

std::string Win32SystemLayer::skinEnginePath(const std::string& programDirectory) {
    return joinWin32Path(programDirectory, skinEngineFileNameWin32);
}

bool Win32SystemLayer::mayWriteSkinEngine(const std::string& programDirectory) {
    // Beside the program, in a folder of the player's own: never in place of another's file in
    // a folder shared with others, nor where an installer put the program (the installer brings
    // the engine along). A folder the player may not write refuses the file by itself.
    return !programDirectory.empty() && isPlayersOwnFolderWin32(programDirectory);
}

bool Win32SystemLayer::entryExists(const std::string& path) {
    return entryExistsWin32(path);
}

bool Win32SystemLayer::writeNewFile(const std::string& path, std::span<const std::byte> bytes) {
    return writeNewHiddenFileWin32(path, bytes);
}

bool Win32SystemLayer::engineFileHolds(const std::string& path, std::span<const std::byte> engine) {
    return HeldFile(path).holds(engine);
}

bool Win32SystemLayer::replaceFile(const std::string& path, std::span<const std::byte> bytes) {
    return replaceHiddenFileWin32(path, bytes);
}

std::span<const std::byte> Win32SystemLayer::carriedSkinEngine() {
    return carriedResource(programModule(), VINTRALE_DATA_SKIN_ENGINE);
}

std::span<const std::byte> Win32SystemLayer::carriedSkinData() {
    return carriedResource(programModule(), VINTRALE_DATA_SKIN);
}

bool Win32SystemLayer::bindSkinEngine(const std::optional<std::string>& programDirectory,
                                      std::span<const std::byte> engine) {
    return skinEngine_.bind(programDirectory, engine);
}

int Win32SystemLayer::attachSkin(std::span<const std::byte> skinData,
                                 const SkinAttachArguments& arguments) {
    return skinEngine_.attachRes(skinData, arguments);
}

} // namespace vintrale
