#include "win32/system/process_snapshot.h"

#include "win32/system/holders.h"
#include "win32/system/wide_text.h"

// clang-format off
#include <windows.h> // before the headers that build on it
#include <tlhelp32.h>
// clang-format on

namespace vintrale::win32 {

std::optional<std::uint32_t> sessionOfProcess(std::uint32_t processId) {
    DWORD session = 0;
    if (ProcessIdToSessionId(processId, &session) == FALSE) {
        return std::nullopt;
    }
    return session;
}

std::vector<ProcessEntry> processSnapshot() {
    std::vector<ProcessEntry> processes;
    const KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) {
        return processes;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (bool more = Process32FirstW(snapshot.get(), &entry) != FALSE; more;
         more = Process32NextW(snapshot.get(), &entry) != FALSE) {
        // The name field is a fixed array; a name that fills it has no terminating zero.
        std::size_t length = 0;
        while (length < MAX_PATH && entry.szExeFile[length] != L'\0') {
            ++length;
        }
        processes.push_back({entry.th32ProcessID,
                             utf8Text(std::wstring_view(entry.szExeFile, length)),
                             sessionOfProcess(entry.th32ProcessID)});
        entry.dwSize = sizeof(entry);
    }
    return processes;
}

} // namespace vintrale::win32
