#include "win32/system/fatal_error.h"

#include "win32/system/message_box.h"

#include <windows.h>

namespace vintrale::win32 {

void fatalError(std::string_view message) {
    showMessageBox(message, "错误", MessageStyle::error);
    // ExitProcess rather than exit(): the exit clean-up is registered with the C runtime, and a
    // fatal error must not run it.
    ExitProcess(static_cast<UINT>(fatalExitCode));
}

} // namespace vintrale::win32
