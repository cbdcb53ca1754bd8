#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vintrale::win32 {

// The word, or number, around position, as a double click selects it: the letters and digits
// on both sides. Between two non-word characters it is empty.
std::pair<int, int> wordAround(std::wstring_view text, int position);

} // namespace vintrale::win32
