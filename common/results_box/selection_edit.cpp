#include "common/results_box/selection_edit.h"

#include "common/results_box/caret_moves.h"

#include <algorithm>

namespace vintrale {

template <typename Char>
void replaceSelection(BoxText<Char>& text, Caret& caret, std::basic_string_view<Char> inserted,
                      int format) {
    const int from = std::clamp(caret.selectionStart(), 0, text.length());
    const int to = std::clamp(caret.selectionEnd(), from, text.length());
    // Counted from the end: the text put in may be shorter than given, its breaks settled.
    const int keptAfter = text.length() - to;
    if (from == to && to == text.length()) {
        text.append(inserted, format); // a refresh's road: always at the end
    } else {
        text.replace(from, to, inserted, format);
    }
    int position = text.length() - keptAfter;
    if (splitsPair(text.text(), position)) {
        ++position;
    }
    caret.collapseTo(position);
    caret.setInsertionFormat(inserted.empty() ? text.formatBefore(position) : format);
}

// The two front ends' code units: Qt's and Win32's.
template void replaceSelection(BoxText<char16_t>&, Caret&, std::u16string_view, int);
template void replaceSelection(BoxText<wchar_t>&, Caret&, std::wstring_view, int);

} // namespace vintrale
