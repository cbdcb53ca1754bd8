/*
 * Finds the running executable from the /proc/self/exe link, strips the kernel's deleted mark, and
 * splits the path at its last slash; workingFolderOf turns the directory half into the folder to
 * start in.
 */
#include "qt/posix/program_location.h"

#include "qt/posix/process_list.h"

#include <filesystem>
#include <system_error>

namespace vintrale::qt {

ProgramLocation splitExecutablePath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        // With no slash the directory is an empty optional, not an empty string, so
        // workingFolderOf answers none rather than "/".
        return {{}, std::string(path)};
    }
    return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

ProgramLocation currentProgramLocation() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) {
        return {};
    }
    return splitExecutablePath(withoutDeletedMark(std::string_view{exe.native()}));
}

std::optional<std::string> workingFolderOf(const ProgramLocation& location) {
    if (!location.directory) {
        return std::nullopt;
    }
    return location.directory->empty() ? std::string("/") : *location.directory;
}

} // namespace vintrale::qt
