// Writes a pending file beside the path it is given, then ends at once with the file open, as a
// start killed halfway through would: exit code 3 once the file was there, 1 before.

#include "win32/system/pending_file.h"

#include <cstddef>
#include <string>
#include <vector>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 1;
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, nullptr, 0, nullptr, nullptr);
    std::string path(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, path.data(), size, nullptr, nullptr);
    vintrale::win32::PendingFile file(path);
    const std::vector<std::byte> bytes(1 << 16, std::byte{0x4d});
    if (!file.isOpen() || !file.write(bytes)) {
        return 1;
    }
    TerminateProcess(GetCurrentProcess(), 3);
    return 1;
}
