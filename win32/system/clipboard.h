#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vintrale::win32 {

// Puts the text on the clipboard as Unicode text, replacing every format it held. Another
// program may hold the clipboard open for a moment; the opening is retried briefly. True only
// when the clipboard holds exactly this text afterwards.
bool putClipboardText(std::string_view utf8);
bool putClipboardText(std::wstring_view text);

// The clipboard's Unicode text, or nothing when it holds none or cannot be opened.
std::optional<std::wstring> clipboardText();

} // namespace vintrale::win32
