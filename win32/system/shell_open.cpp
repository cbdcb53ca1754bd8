#include "win32/system/shell_open.h"

#include "win32/system/wide_text.h"

// clang-format off
#include <windows.h> // before the headers that build on it
#include <shellapi.h>
// clang-format on

namespace vintrale::win32 {

bool openWithShell(std::string_view operation, std::string_view target,
                   std::string_view parameterText) {
    const std::wstring wideOperation = wideText(operation);
    const std::wstring wideTarget = wideText(target);
    const std::wstring wideParameters = wideText(parameterText);
    HINSTANCE result = ShellExecuteW(nullptr, wideOperation.c_str(), wideTarget.c_str(),
                                     wideParameters.empty() ? nullptr : wideParameters.c_str(),
                                     nullptr, SW_SHOWNORMAL);
    // The result is an HINSTANCE only by name: a number, above 32 on success.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

} // namespace vintrale::win32
