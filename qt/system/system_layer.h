#pragma once

#include "common/handlers/system_layer.h"
#include "qt/system/skin_engine_loader.h"
#include "qt/system/tray_icon.h"

#include <QByteArray>

namespace vintrale::qt {

// The system layer on Linux with Qt: message boxes and the clipboard through Qt Widgets, the
// beep through the desktop's sound theme, processes from /proc, POSIX file steps, the skin
// engine through the dynamic loader, the tray icon through Qt's notification area icon.
class SystemLayer final : public vintrale::SystemLayer {
public:
    TrayIcon& trayIcon() { return trayIcon_; }
    SkinEngine& skinEngine() { return skinEngine_; }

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
    // Into the program's logging categories (qt/system/log.h).
    ReasonSink& reasons() override;

private:
    TrayIcon trayIcon_;
    SkinEngine skinEngine_;
    // Read once: the spans handed out point into them.
    QByteArray carriedEngine_;
    QByteArray carriedData_;
};

} // namespace vintrale::qt
