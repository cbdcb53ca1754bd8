#pragma once

#include "common/handlers/system_layer.h"
#include "win32/system/skin_engine_loader.h"
#include "win32/system/tray_icon.h"

namespace vintrale::win32 {

// The system layer over the Win32 API: each operation lives in a file of its own beside this one;
// the layer holds what must last (the tray icon, the bound skin engine) and counts open boxes.
class SystemLayer final : public vintrale::SystemLayer {
public:
    // Notes reasons as debug output (debugOutputReasons()).
    SystemLayer();
    // Notes them into `reasons`, which must outlive the layer.
    explicit SystemLayer(ReasonSink& reasons);
    ~SystemLayer() override;
    SystemLayer(const SystemLayer&) = delete;
    SystemLayer& operator=(const SystemLayer&) = delete;

    TrayIcon& trayIcon() { return trayIcon_; }

    MessageAnswer showMessageBox(std::string_view text, std::string_view caption,
                                 MessageStyle style) override;
    int messageBoxesOpen() const override;
    void fatalError(std::string_view message) override;
    void beep() override;
    BootClock bootClock() override;

    bool putClipboardText(std::string_view text) override;
    bool openWithShell(std::string_view operation, std::string_view target,
                       std::string_view parameterText) override;

    bool isTrayAvailable() override;
    void setTrayIcon(std::string_view tipText) override;
    void removeTrayIcon() override;

    std::vector<ProcessEntry> listProcesses() override;
    std::uint32_t ownProcessId() override;
    std::uint32_t ownUserId() override;

    std::string skinEngineFileName() override;
    std::string skinEnginePath(const std::string& programDirectory) override;
    bool mayWriteSkinEngine(const std::string& programDirectory) override;
    bool entryExists(const std::string& path) override;
    bool writeNewFile(const std::string& path, std::span<const std::byte> bytes) override;
    bool engineFileHolds(const std::string& path, std::span<const std::byte> engine) override;
    bool replaceFile(const std::string& path, std::span<const std::byte> bytes) override;
    std::span<const std::byte> carriedSkinEngine() override;
    std::span<const std::byte> carriedSkinData() override;
    bool bindSkinEngine(const std::optional<std::string>& programDirectory,
                        std::span<const std::byte> engine) override;
    int attachSkin(std::span<const std::byte> skinData,
                   const SkinAttachArguments& arguments) override;
    ReasonSink& reasons() override { return reasons_; }

    // After the exit clean-up: the skin engine goes last.
    void unloadSkinEngine() { skinEngine_.unload(); }

private:
    ReasonSink& reasons_;
    TrayIcon trayIcon_;
    SkinEngine skinEngine_;
    int messageBoxesOpen_ = 0;
};

} // namespace vintrale::win32
