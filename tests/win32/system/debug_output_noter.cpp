// Notes reasons as the program does, for a test that is this process's debugger: the table's
// through the program's sink, each with a last error set that must survive the noting, then a
// file step into the missing folder it is given, through a system layer as the program makes it.
// Exit code 0, or 2 when noting changed the last error.

#include "tests/win32/system/debug_output_cases.h"
#include "win32/system/debug_output_reasons.h"
#include "win32/system/system_layer.h"
#include "win32/system/wide_text.h"

#include <cstddef>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    using namespace vintrale;
    int status = 0;
    for (const testing::DebugOutputCase& noted : testing::debugOutputCases) {
        SetLastError(ERROR_ACCESS_DENIED);
        win32::debugOutputReasons().note(noted.topic, noted.message);
        status = GetLastError() == ERROR_ACCESS_DENIED ? status : 2;
    }
    if (argc == 2) {
        win32::SystemLayer system;
        const std::byte engine[] = {std::byte{'M'}, std::byte{'Z'}};
        system.writeNewFile(win32::utf8Text(argv[1]), engine);
    }
    return status;
}
