#pragma once

#include "common/results_box/text_model.h"
#include "win32/results_box/box_format.h"

namespace vintrale::win32 {

// What the results box holds: its text in the wide characters of the system's calls, and a
// BoxFormat for every character.
using TextModel = vintrale::TextModel<wchar_t, BoxFormat>;

} // namespace vintrale::win32
