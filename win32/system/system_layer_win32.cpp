#include "win32/system/system_layer_win32.h"

#include "win32/system/wide_text.h"

#include <windows.h>

namespace vintrale {

// A first cut: enough for the window to come up; each operation gets its Win32 form next.

Win32SystemLayer::Win32SystemLayer() = default;
Win32SystemLayer::~Win32SystemLayer() = default;

void Win32SystemLayer::setTrayEventHandler(std::function<void(int type)> handler) {
    trayEventHandler_ = std::move(handler);
}

MessageAnswer Win32SystemLayer::showMessageBox(std::string_view text, std::string_view caption,
                                               MessageStyle style) {
    ++messageBoxesOpen_;
    const int answer = MessageBoxW(nullptr, wideText(text).c_str(), wideText(caption).c_str(),
                                   static_cast<UINT>(style) | MB_TASKMODAL);
    --messageBoxesOpen_;
    return answer == IDYES ? MessageAnswer::yes
                           : (answer == IDNO ? MessageAnswer::no : MessageAnswer::ok);
}

int Win32SystemLayer::messageBoxesOpen() const {
    return messageBoxesOpen_;
}

void Win32SystemLayer::fatalError(std::string_view message) {
    MessageBoxW(nullptr, wideText(message).c_str(), L"错误", MB_ICONHAND | MB_TASKMODAL);
    ExitProcess(255);
}

void Win32SystemLayer::beep() {
    MessageBeep(MB_OK);
}

BootClock Win32SystemLayer::bootClock() {
    return {[](void*) { return static_cast<std::uint32_t>(GetTickCount()); }, nullptr};
}

bool Win32SystemLayer::putClipboardText(std::string_view) {
    return false;
}
bool Win32SystemLayer::openWithShell(std::string_view, std::string_view, std::string_view) {
    return false;
}
bool Win32SystemLayer::isTrayAvailable() {
    return false;
}
void Win32SystemLayer::setTrayIcon(std::string_view) {}
void Win32SystemLayer::removeTrayIcon() {}
std::vector<ProcessEntry> Win32SystemLayer::listProcesses() {
    return {};
}
std::uint32_t Win32SystemLayer::ownProcessId() {
    return GetCurrentProcessId();
}
std::uint32_t Win32SystemLayer::ownUserId() {
    return 0;
}
std::string Win32SystemLayer::skinEngineFileName() {
    return "SkinH_EL.dll";
}
std::string Win32SystemLayer::skinEnginePath(const std::string& programDirectory) {
    return programDirectory + "\\" + skinEngineFileName();
}
bool Win32SystemLayer::mayWriteSkinEngine(const std::string&) {
    return false;
}
bool Win32SystemLayer::entryExists(const std::string&) {
    return false;
}
bool Win32SystemLayer::writeNewFile(const std::string&, std::span<const std::byte>) {
    return false;
}
std::span<const std::byte> Win32SystemLayer::carriedSkinEngine() {
    return {};
}
std::span<const std::byte> Win32SystemLayer::carriedSkinData() {
    return {};
}
bool Win32SystemLayer::bindSkinEngine(const std::optional<std::string>&) {
    return false;
}
int Win32SystemLayer::attachSkin(std::span<const std::byte>, const SkinAttachArguments&) {
    return 0;
}

} // namespace vintrale
