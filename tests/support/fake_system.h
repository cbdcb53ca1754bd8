#pragma once

#include "common/handlers/system_layer.h"
#include "tests/support/fake_reasons.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace vintrale::testing {

// A message box as the player would see it.
struct Box {
    std::string text;
    std::string caption;
    MessageStyle style;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << '"' << box.text << "\" / \"" << box.caption << "\" / "
               << static_cast<int>(box.style);
}

// The system as a test sets it up: every box answered by `answer` (or by onBox) and recorded,
// a clock that stands still and counts its reads, a clipboard, a notification area, a process
// list and a folder of files in memory, and a skin engine that records what it is given. Every
// step that reaches outside is also noted in `steps`, so a test can check their order.
class FakeSystem final : public SystemLayer {
public:
    MessageAnswer showMessageBox(std::string_view text, std::string_view caption,
                                 MessageStyle style) override;
    int messageBoxesOpen() const override { return boxesOpen; }
    void fatalError(std::string_view message) override;
    void beep() override { ++beeps; }
    BootClock bootClock() override { return {&readClock, this}; }

    bool putClipboardText(std::string_view text) override;
    bool openWithShell(std::string_view operation, std::string_view target,
                       std::string_view parameterText) override;

    bool isTrayAvailable() override { return trayAvailable; }
    void setTrayIcon(std::string_view tipText) override { trayTip = std::string(tipText); }
    void removeTrayIcon() override { trayTip.reset(); }

    std::vector<ProcessEntry> listProcesses() override;
    std::uint32_t ownProcessId() override { return ownPid; }
    std::uint32_t ownUserId() override { return ownUid; }

    std::string skinEngineFileName() override { return "engine.so"; }
    std::string skinEnginePath(const std::string& programDirectory) override {
        return programDirectory + "/engine.so";
    }
    bool mayWriteSkinEngine(const std::string& programDirectory) override {
        return writableFolders.contains(programDirectory);
    }
    bool entryExists(const std::string& path) override { return files.contains(path); }
    bool writeNewFile(const std::string& path, std::span<const std::byte> bytes) override;
    bool engineFileHolds(const std::string& path, std::span<const std::byte> engine) override;
    bool replaceFile(const std::string& path, std::span<const std::byte> bytes) override;
    std::span<const std::byte> carriedSkinEngine() override { return carriedEngine; }
    std::span<const std::byte> carriedSkinData() override { return carriedData; }
    bool bindSkinEngine(const std::optional<std::string>& programDirectory,
                        std::span<const std::byte> engine) override;
    int attachSkin(std::span<const std::byte> skinData,
                   const SkinAttachArguments& arguments) override;
    ReasonSink& reasons() override { return noted; }

    // Boxes.
    std::vector<Box> boxes;
    MessageAnswer answer = MessageAnswer::ok;
    std::function<MessageAnswer(const Box&)> onBox; // runs while the box counts as open
    int boxesOpen = 0;
    std::vector<std::string> fatalErrors;
    int beeps = 0;

    // The boot clock: it stands still, and seven reads are one ticket.
    std::uint32_t now = 1000;
    std::uint32_t clockReads = 0;

    std::optional<std::string> clipboard;
    bool clipboardRefuses = false;
    struct ShellOpen {
        std::string operation;
        std::string target;
        std::string parameterText;
        bool operator==(const ShellOpen&) const = default;
    };
    std::vector<ShellOpen> shellOpens;
    bool shellRefuses = false;

    bool trayAvailable = true;
    std::optional<std::string> trayTip; // the icon's tip while one is shown

    std::vector<ProcessEntry> processes;
    std::uint32_t ownPid = 4242;
    std::uint32_t ownUid = 1000;

    std::set<std::string> writableFolders;
    std::map<std::string, std::vector<std::byte>> files;
    std::set<std::string> unreplaceable; // files a replacement fails on (a folder, a file in use)
    std::vector<std::byte> carriedEngine{std::byte{0x7F}, std::byte{'E'}};
    std::vector<std::byte> carriedData{std::byte{'.'}, std::byte{'S'}};
    // The engine binds from the program's folder only when its file there holds the bytes the
    // binding is given; engineElsewhere stands for the library folders holding such an engine.
    bool engineLoads = true;
    bool engineElsewhere = true;
    struct Attach {
        std::vector<std::byte> data;
        SkinAttachArguments arguments;
    };
    std::vector<Attach> attaches;

    std::vector<std::string> steps;
    // Every reason the handlers noted.
    FakeReasons noted;

private:
    static std::uint32_t readClock(void* context);
};

} // namespace vintrale::testing
