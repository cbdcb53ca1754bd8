#pragma once

#include "common/core/process_entry.h"
#include "common/core/reason_sink.h"
#include "common/lottery/random_source.h"
#include "common/skin_format/skin_attach_call.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vintrale {

// The four kinds of box the program shows; the values are the style numbers players' support
// documents quote.
enum class MessageStyle : int {
    error = 16,       // error icon, OK
    warning = 48,     // warning icon, OK
    information = 64, // information icon, OK
    askYesNo = 68,    // information icon, Yes and No
};

enum class MessageAnswer : int {
    ok = 0,
    cancel = 1,
    abort = 2,
    retry = 3,
    ignore = 4,
    yes = 5,
    no = 6
};

// The boot clock as the random source reads it: a plain function and its context, since it is
// read seven times a ticket.
struct BootClock {
    RandomSource::Clock read = nullptr;
    void* context = nullptr;
};

// Everything the handlers ask of the system outside the window, and nothing more. Texts are
// UTF-8. Each front end implements it; tests use a fake.
class SystemLayer {
public:
    virtual ~SystemLayer() = default;

    // An owner-less, application-modal box; waits for the answer. While it waits, timer expiries
    // are still delivered (see ChurnTimer), and messageBoxesOpen() counts it.
    virtual MessageAnswer showMessageBox(std::string_view text, std::string_view caption,
                                         MessageStyle style) = 0;
    virtual int messageBoxesOpen() const = 0;
    // The error box, then the process ends at once with exit code -1 (a POSIX status keeps its
    // low 8 bits, 255), skipping the clean-up. A front end that cannot end the process (a test's)
    // returns, and the caller gives up its step.
    virtual void fatalError(std::string_view message) = 0;
    virtual void beep() = 0;
    virtual BootClock bootClock() = 0;

    // Plain text onto the clipboard; true only when the clipboard really holds it afterwards.
    virtual bool putClipboardText(std::string_view text) = 0;
    // The desktop's "open"; true means only that the desktop took the request.
    virtual bool openWithShell(std::string_view operation, std::string_view target,
                               std::string_view parameterText) = 0;

    // The notification area: the program's one icon, shown or changed with a tip, or removed.
    virtual bool isTrayAvailable() = 0;
    virtual void setTrayIcon(std::string_view tipText) = 0;
    virtual void removeTrayIcon() = 0;

    // The running processes, and who this process is among them.
    virtual std::vector<ProcessEntry> listProcesses() = 0;
    virtual std::uint32_t ownProcessId() = 0;
    virtual std::uint32_t ownUserId() = 0;

    // The skin engine's file: where it goes in a folder, whether the program may put it there
    // (a folder of the player's own that no one else can write), the file steps, and what the
    // executable carries.
    virtual std::string skinEngineFileName() = 0;
    virtual std::string skinEnginePath(const std::string& programDirectory) = 0;
    virtual bool mayWriteSkinEngine(const std::string& programDirectory) = 0;
    virtual bool entryExists(const std::string& path) = 0;
    virtual bool writeNewFile(const std::string& path, std::span<const std::byte> bytes) = 0;
    // Whether the file there is one bindSkinEngine would take: a file the engine may be loaded
    // from that holds exactly these bytes.
    virtual bool engineFileHolds(const std::string& path, std::span<const std::byte> engine) = 0;
    // Puts the bytes in place of the file there in one step: written whole under another name
    // in the same folder, then renamed over it. On failure the old file stays as it was.
    virtual bool replaceFile(const std::string& path, std::span<const std::byte> bytes) = 0;
    virtual std::span<const std::byte> carriedSkinEngine() = 0;
    virtual std::span<const std::byte> carriedSkinData() = 0;
    // Loads the engine and binds its entry point, from a file that holds exactly `engine` and
    // from no other: the file is compared under a hold that keeps writers out until it is
    // loaded. False when no such engine with the entry point can be loaded.
    virtual bool bindSkinEngine(const std::optional<std::string>& programDirectory,
                                std::span<const std::byte> engine) = 0;
    virtual int attachSkin(std::span<const std::byte> skinData,
                           const SkinAttachArguments& arguments) = 0;

    // Where the handlers, and the front end's own steps, note why a step failed.
    virtual ReasonSink& reasons() = 0;
};

} // namespace vintrale
