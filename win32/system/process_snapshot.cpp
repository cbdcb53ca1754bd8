#include "win32/system/process_snapshot.h"

#include "win32/system/wide_text.h"

// clang-format off
#include <windows.h> // before the headers that build on it
#include <tlhelp32.h>
// clang-format on

namespace vintrale {

namespace {

class SnapshotHandle {
public:
    SnapshotHandle() : handle_(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)) {}
    ~SnapshotHandle() {
        if (valid()) {
            CloseHandle(handle_);
        }
    }
    SnapshotHandle(const SnapshotHandle&) = delete;
    SnapshotHandle& operator=(const SnapshotHandle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

} // namespace

std::optional<std::uint32_t> sessionOfProcess(std::uint32_t processId) {
    DWORD session = 0;
    if (!ProcessIdToSessionId(processId, &session)) {
        return std::nullopt;
    }
    return session;
}

std::vector<ProcessEntry> processSnapshot() {
    std::vector<ProcessEntry> processes;
    const SnapshotHandle snapshot;
    if (!snapshot.valid()) {
        return processes;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry)) {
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

} // namespace vintrale
