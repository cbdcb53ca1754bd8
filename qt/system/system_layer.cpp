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

namespace vintrale {

namespace {

std::span<const std::byte> bytesOf(const QByteArray& data) {
    return std::as_bytes(std::span(data.constData(), static_cast<std::size_t>(data.size())));
}

} // namespace

MessageAnswer QtSystemLayer::showMessageBox(std::string_view text, std::string_view caption,
                                            MessageStyle style) {
    return vintrale::showMessageBox(toQString(text), toQString(caption), style);
}

int QtSystemLayer::messageBoxesOpen() const {
    return vintrale::messageBoxesOpen();
}

void QtSystemLayer::fatalError(std::string_view message) {
    vintrale::fatalError(toQString(message));
}

void QtSystemLayer::beep() {
    vintrale::beep();
}

BootClock QtSystemLayer::bootClock() {
    return {&readBootClock, nullptr};
}

bool QtSystemLayer::putClipboardText(std::string_view text) {
    return vintrale::putClipboardText(toQString(text));
}

bool QtSystemLayer::openWithShell(std::string_view operation, std::string_view target,
                                  std::string_view parameterText) {
    return vintrale::openWithShell(toQString(operation), toQString(target),
                                   toQString(parameterText));
}

bool QtSystemLayer::isTrayAvailable() {
    return vintrale::isTrayAvailable();
}

void QtSystemLayer::setTrayIcon(std::string_view tipText) {
    trayIcon_.setTrayIcon(trayIconData(), toQString(tipText));
}

void QtSystemLayer::removeTrayIcon() {
    trayIcon_.removeTrayIcon();
}

std::vector<ProcessEntry> QtSystemLayer::listProcesses() {
    return vintrale::listProcesses();
}

std::uint32_t QtSystemLayer::ownProcessId() {
    return static_cast<std::uint32_t>(::getpid());
}

std::uint32_t QtSystemLayer::ownUserId() {
    return static_cast<std::uint32_t>(::getuid());
}

std::string QtSystemLayer::skinEngineFileName() {
    return std::string(skinLibraryFileName);
}

std::string QtSystemLayer::skinEnginePath(const std::string& programDirectory) {
    return skinLibraryPath(programDirectory);
}

bool QtSystemLayer::mayWriteSkinEngine(const std::string& programDirectory) {
    return mayWriteEngine(programDirectory, carriedSkinEngine());
}

bool QtSystemLayer::entryExists(const std::string& path) {
    return vintrale::entryExists(path);
}

bool QtSystemLayer::writeNewFile(const std::string& path, std::span<const std::byte> bytes) {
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

std::pair<std::string, std::string> folderAndName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace

bool QtSystemLayer::engineFileHolds(const std::string& path, std::span<const std::byte> engine) {
    const auto [folder, name] = folderAndName(path);
    return name == skinLibraryFileName && holdsCarriedEngine(folder, engine);
}

bool QtSystemLayer::replaceFile(const std::string& path, std::span<const std::byte> bytes) {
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

std::span<const std::byte> QtSystemLayer::carriedSkinEngine() {
    if (carriedEngine_.isNull()) {
        carriedEngine_ = skinLibraryBytes();
    }
    return bytesOf(carriedEngine_);
}

std::span<const std::byte> QtSystemLayer::carriedSkinData() {
    if (carriedData_.isNull()) {
        carriedData_ = skinData();
    }
    return bytesOf(carriedData_);
}

bool QtSystemLayer::bindSkinEngine(const std::optional<std::string>& programDirectory,
                                   std::span<const std::byte> engine) {
    return skinEngine_.bind(programDirectory, engine, logReasons());
}

int QtSystemLayer::attachSkin(std::span<const std::byte> skinData,
                              const SkinAttachArguments& arguments) {
    return skinEngine_.attachRes(skinData, arguments);
}

ReasonSink& QtSystemLayer::reasons() {
    return logReasons();
}

} // namespace vintrale
