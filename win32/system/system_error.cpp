/*
 * Turns a Win32 error number into a reason's cause: "error N", then the system's message text in
 * UTF-8 with its trailing line breaks and spaces cut off.
 */
#include "win32/system/system_error.h"

#include "win32/system/wide_text.h"

namespace vintrale::win32 {

std::string systemErrorCause(DWORD error) {
    std::string cause = "error " + std::to_string(error);
    wchar_t text[512] = {};
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                       0, text, static_cast<DWORD>(std::size(text)), nullptr);
    // FormatMessageW returns 0 when it has no text, so the view is empty and the number stands
    // alone.
    std::wstring_view said(text, length);
    // The system's texts end in a line break.
    while (!said.empty() && (said.back() == L'\n' || said.back() == L'\r' || said.back() == L' ')) {
        said.remove_suffix(1);
    }
    if (!said.empty()) {
        cause += ": ";
        cause += utf8Text(said);
    }
    return cause;
}

} // namespace vintrale::win32
