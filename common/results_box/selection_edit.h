#pragma once

#include "common/core/caret.h"
#include "common/results_box/box_text.h"

#include <string_view>

namespace vintrale {

// Puts text in place of the caret's selection (at the insertion point when nothing is selected)
// in format, and leaves the insertion point just after it with nothing selected. Text typed
// next takes format, or after a deletion the format before the insertion point. The insertion
// point never lands inside a surrogate pair: typing or deleting beside a lone half (Windows hands
// a character beyond the basic plane over one half at a time) can join two halves into one
// character, and the insertion point then goes after it.
template <typename Char>
void replaceSelection(BoxText<Char>& text, Caret& caret, std::basic_string_view<Char> inserted,
                      int format);

} // namespace vintrale
