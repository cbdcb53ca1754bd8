#pragma once

// Files the Win32 tests make and read: bytes from text, what the build put beside the test
// program, and a folder of the test's own under the temporary folder.

#include "win32/system/file_steps.h"
#include "win32/system/wide_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace vintrale::win32::testing {

inline std::vector<std::byte> bytesOf(std::string_view text) {
    std::vector<std::byte> bytes;
    for (const char c : text) {
        bytes.push_back(static_cast<std::byte>(c));
    }
    return bytes;
}

inline std::string besideThisProgram(std::string_view name) {
    wchar_t own[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, own, MAX_PATH);
    std::wstring folder(own);
    folder.resize(folder.find_last_of(L'\\'));
    return joinPath(utf8Text(folder), name);
}

// A new folder under the temporary folder, named for the test and this process, so tests side
// by side never share one; empty when it could not be made.
inline std::string freshTemporaryFolder(std::string_view name) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::string folder = utf8Text(temp);
    folder += name;
    folder += '-' + std::to_string(GetCurrentProcessId());
    return CreateDirectoryW(wideText(folder).c_str(), nullptr) != FALSE ? folder : std::string();
}

} // namespace vintrale::win32::testing
