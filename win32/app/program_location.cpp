/*
 * Splits the running executable's full path into its folder and file name, turns the folder into
 * one that can be made current, and converts both parts to UTF-8 for the handlers.
 * currentExecutablePath supplies the path, splitExecutablePath cuts it, and the other two
 * functions read the resulting PathParts.
 */
#include "win32/app/program_location.h"

#include "win32/system/wide_text.h"

namespace vintrale::win32 {

PathParts splitExecutablePath(std::wstring_view path) {
    // The path is cut at its last backslash. For "C:\app.exe" the cut is at 2, giving the
    // directory "C:" and the name "app.exe". A path whose only backslash comes first gives an
    // empty directory with hasDirectory still true.
    const std::size_t cut = path.rfind(L'\\');
    if (cut == std::wstring_view::npos) {
        return {{}, std::wstring(path), false};
    }
    return {std::wstring(path.substr(0, cut)), std::wstring(path.substr(cut + 1)), true};
}

std::wstring workingFolderOf(const PathParts& parts) {
    if (!parts.hasDirectory) {
        return {};
    }
    if (parts.directory.size() == 2 && parts.directory[1] == L':') {
        return parts.directory + L'\\';
    }
    // An empty directory with hasDirectory set comes from a path like "\app.exe". The root of the
    // current drive, "\", is used as the folder then.
    return parts.directory.empty() ? std::wstring(L"\\") : parts.directory;
}

std::wstring currentExecutablePath() {
    // Long paths exceed MAX_PATH; the buffer grows until the whole path fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        // GetModuleFileNameW returns the buffer size when it had to truncate. Only a shorter
        // length is the whole path.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        // Doubling from MAX_PATH (260) reaches 33280 after seven doublings. A path still cut at
        // that size gives an empty result instead of further growth.
        if (path.size() >= 32768) {
            return {};
        }
        path.resize(path.size() * 2);
    }
}

ProgramLocation programLocationOf(const PathParts& parts) {
    ProgramLocation location;
    if (parts.hasDirectory) {
        location.directory = utf8Text(parts.directory);
    }
    location.executableName = utf8Text(parts.name);
    return location;
}

} // namespace vintrale::win32
