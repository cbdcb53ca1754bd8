/*
 * Implements the system layer for the Qt front end by passing each call to the matching Qt or
 * POSIX helper, turning string views into QString where needed. Failed file writes and
 * replacements log a reason built from errno. The carried skin engine and skin data are read from
 * resources on first request and cached in members, so the spans handed out point into this
 * object. Binding and attaching the skin go through skinEngine_, with logReasons as the sink.
 */
#include "qt/system/system_layer.h"

#include "common/handlers/reason_texts.h"
#include "qt/posix/boot_clock.h"
#include "qt/posix/file_ops.h"
#include "qt/posix/file_trust.h"
#include "qt/posix/process_list.h"
#include "qt/system/beep.h"
#include "qt/system/carried_skin.h"
#include "qt/system/clipboard.h"
#include "qt/system/fatal_error.h"
#include "qt/system/log.h"
#include "qt/system/message_box.h"
#include "qt/system/shell_open.h"
#include "qt/system/utf8.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace vintrale::qt {

namespace {

// This is a view over the array's own bytes, with no copy, so it is valid only while that array
// lives unchanged.
std::span<const std::byte> bytesOf(const QByteArray& data) {
    return std::as_bytes(std::span(data.constData(), static_cast<std::size_t>(data.size())));
}

} // namespace

MessageAnswer SystemLayer::showMessageBox(std::string_view text, std::string_view caption,
                                          MessageStyle style) {
    return vintrale::qt::showMessageBox(toQString(text), toQString(caption), style);
}

int SystemLayer::messageBoxesOpen() const {
    return vintrale::qt::messageBoxesOpen();
}

void SystemLayer::fatalError(std::string_view message) {
    vintrale::qt::fatalError(toQString(message));
}

void SystemLayer::beep() {
    vintrale::qt::beep();
}

BootClock SystemLayer::bootClock() {
    return {&readBootClock, nullptr};
}

bool SystemLayer::putClipboardText(std::string_view text) {
    return vintrale::qt::putClipboardText(toQString(text));
}

bool SystemLayer::openWithShell(std::string_view operation, std::string_view target,
                                std::string_view parameterText) {
    return vintrale::qt::openWithShell(toQString(operation), toQString(target),
                                       toQString(parameterText));
}

bool SystemLayer::isTrayAvailable() {
    return vintrale::qt::isTrayAvailable();
}

void SystemLayer::setTrayIcon(std::string_view tipText) {
    trayIcon_.setTrayIcon(trayIconData(), toQString(tipText));
}

void SystemLayer::removeTrayIcon() {
    trayIcon_.removeTrayIcon();
}

std::vector<ProcessEntry> SystemLayer::listProcesses() {
    return vintrale::qt::listProcesses();
}

std::uint32_t SystemLayer::ownProcessId() {
    return static_cast<std::uint32_t>(::getpid());
}

// This is the real user id, while the trust and replace checks use the effective one.
std::uint32_t SystemLayer::ownUserId() {
    return static_cast<std::uint32_t>(::getuid());
}

std::string SystemLayer::skinEngineFileName() {
    return std::string(skinLibraryFileName);
}

std::string SystemLayer::skinEnginePath(const std::string& programDirectory) {
    return skinLibraryPath(programDirectory);
}

bool SystemLayer::mayWriteSkinEngine(const std::string& programDirectory) {
    return mayWriteEngine(programDirectory, carriedSkinEngine());
}

bool SystemLayer::entryExists(const std::string& path) {
    return vintrale::qt::entryExists(path);
}

bool SystemLayer::writeNewFile(const std::string& path, std::span<const std::byte> bytes) {
    // errno is cleared first so that a failure setting no errno can be told apart; that case is
    // logged as the entry already being there.
    errno = 0;
    const bool written = writeNewFileAtomically(path, bytes);
    if (!written) {
        const int reason = errno;
        logReasons().note(
            ReasonTopic::files,
            why::notWritten(path, reason != 0 ? std::strerror(reason) : "already there"));
    }
    return written;
}

namespace {

// "/opt/app/.SkinH_EL.so" gives {"/opt/app", ".SkinH_EL.so"}, "/x" gives {"/", "x"}, and a bare
// "lib.so" gives {".", "lib.so"}.
std::pair<std::string, std::string> folderAndName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace

// A path whose last part is not the engine's file name is never compared. Otherwise the file in
// that folder must pass the trust test and match engine byte for byte.
bool SystemLayer::engineFileHolds(const std::string& path, std::span<const std::byte> engine) {
    const auto [folder, name] = folderAndName(path);
    return name == skinLibraryFileName && holdsCarriedEngine(folder, engine);
}

bool SystemLayer::replaceFile(const std::string& path, std::span<const std::byte> bytes) {
    const auto [folder, name] = folderAndName(path);
    // Another user's file in a folder others may write to stays theirs, even for the superuser.
    if (!mayReplaceEntry(folder, name, ::geteuid())) {
        logReasons().note(ReasonTopic::files, why::notOursToReplace(path));
        return false;
    }
    errno = 0;
    const bool replaced = replaceFileAtomically(path, bytes);
    if (!replaced) {
        const int reason = errno;
        logReasons().note(ReasonTopic::files, why::notReplaced(path, std::strerror(reason)));
    }
    return replaced;
}

// Read on the first call and kept, so the returned span points into carriedEngine_. A null read,
// meaning a missing resource, leaves the member null, and the next call reads again.
std::span<const std::byte> SystemLayer::carriedSkinEngine() {
    if (carriedEngine_.isNull()) {
        carriedEngine_ = skinLibraryBytes();
    }
    return bytesOf(carriedEngine_);
}

std::span<const std::byte> SystemLayer::carriedSkinData() {
    if (carriedData_.isNull()) {
        carriedData_ = skinData();
    }
    return bytesOf(carriedData_);
}

// The binding gets logReasons, so why each folder was passed over is noted as a reason.
bool SystemLayer::bindSkinEngine(const std::optional<std::string>& programDirectory,
                                 std::span<const std::byte> engine) {
    return skinEngine_.bind(programDirectory, engine, logReasons());
}

int SystemLayer::attachSkin(std::span<const std::byte> skinData,
                            const SkinAttachArguments& arguments) {
    return skinEngine_.attachRes(skinData, arguments);
}

ReasonSink& SystemLayer::reasons() {
    return logReasons();
}

} // namespace vintrale::qt
