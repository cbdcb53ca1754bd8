#pragma once

#include <string_view>

namespace vintrale::win32 {

// ShellExecuteW with no owner window and no working folder, shown normally. True when the shell
// took the request (its result above 32); whether a browser shows the page is not known here.
bool openWithShell(std::string_view operation, std::string_view target,
                   std::string_view parameterText);

} // namespace vintrale::win32
