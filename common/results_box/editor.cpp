/*
 * Carries out the results box's edits on a borrowed BoxText and Caret. Each method clamps the
 * caret's positions into the text, changes the text through BoxText, then places the caret and
 * resets its insertion format. Deletion reuses replaceSelection: selectForRemoval first widens an
 * empty selection by one character. Pair checks and caret steps come from the shared surrogate
 * helpers.
 */
#include "common/results_box/editor.h"

#include "common/results_box/caret_moves.h"
#include "common/results_box/surrogate_pairs.h"
#include "common/results_box/word_rule.h"

#include <algorithm>
#include <string>

namespace vintrale {

template <typename Char> void Editor<Char>::replaceSelection(View inserted, int format) {
    // Clamped because the caret may hold positions the text no longer reaches; keeping to at or
    // after from turns a reversed or stale selection into an empty range rather than a negative
    // one.
    const int from = std::clamp(caret_.selectionStart(), 0, text_.length());
    const int to = std::clamp(caret_.selectionEnd(), from, text_.length());
    // Counted from the end: the text put in may be shorter than given, its breaks settled.
    const int keptAfter = text_.length() - to;
    if (from == to && to == text_.length()) {
        text_.append(inserted, format); // a refresh's road: always at the end
    } else {
        text_.replace(from, to, inserted, format);
    }
    // Example: 10 units with [2,5) selected gives keptAfter 5; putting in "ab" leaves 9 units, so
    // the position is 9 - 5 = 4, just after "ab".
    int position = text_.length() - keptAfter;
    // A high half at the end of the new text and a low half at the start of the kept text now form
    // one pair; one more step keeps the caret off its middle.
    if (splitsPair(text_.text(), position)) {
        ++position;
    }
    caret_.collapseTo(position);
    // An empty insertion is a deletion, so the format comes from the character before the caret.
    caret_.setInsertionFormat(inserted.empty() ? text_.formatBefore(position) : format);
}

template <typename Char>
void Editor<Char>::replaceSelectionLatin1(std::string_view text, int format) {
    // The direct path is taken only for an empty selection at the end and only when appendAscii
    // returns true; otherwise the text is widened below.
    if (!caret_.hasSelection() && caret_.position() == text_.length() &&
        text_.appendAscii(text, format)) {
        caret_.collapseTo(text_.length());
        caret_.setInsertionFormat(text.empty() ? text_.formatBefore(text_.length()) : format);
        return;
    }
    // Latin-1 is the first 256 code points, each one code unit.
    std::basic_string<Char> wide(text.size(), Char());
    // Going through unsigned char maps bytes 0x80 to 0xFF onto U+0080 to U+00FF instead of
    // sign-extending them.
    std::transform(text.begin(), text.end(), wide.begin(),
                   [](char c) { return static_cast<Char>(static_cast<unsigned char>(c)); });
    replaceSelection(wide, format);
}

template <typename Char> bool Editor<Char>::applyFormat(int format) {
    // Set even without a selection, so the next typed text takes this format.
    caret_.setInsertionFormat(format);
    if (!caret_.hasSelection()) {
        return false;
    }
    text_.setFormat(caret_.selectionStart(), caret_.selectionEnd(), format);
    return true;
}

template <typename Char> void Editor<Char>::setSelection(int anchor, int position) {
    caret_.setAnchor(std::clamp(anchor, 0, text_.length()));
    // Going through move with extend clamps the position, keeps the new anchor and sets the
    // insertion format.
    move(position, true);
}

template <typename Char> void Editor<Char>::move(int to, bool extend) {
    caret_.setPosition(std::clamp(to, 0, text_.length()));
    if (!extend) {
        caret_.setAnchor(caret_.position());
    }
    caret_.setInsertionFormat(text_.formatBefore(caret_.position()));
}

template <typename Char> bool Editor<Char>::selectForRemoval(RemovalSide side) {
    if (!caret_.hasSelection()) {
        const View text = text_.text();
        const int position = std::clamp(caret_.position(), 0, text_.length());
        caret_.setPosition(position);
        // The one-character step from the caret becomes the anchor; when no step is possible at
        // that end, the anchor equals the position and false follows.
        caret_.setAnchor(side == RemovalSide::before ? stepLeft(text, position)
                                                     : stepRight(text, position));
    }
    return caret_.hasSelection();
}

template <typename Char> TextSpan Editor<Char>::wordAround(int position) const {
    const View text = text_.text();
    const int length = text_.length();
    int from = std::clamp(position, 0, length);
    // A position between a pair's halves moves to the pair's start so both scans read whole code
    // points.
    if (splitsPair(text, from)) {
        --from;
    }
    int to = from;
    // Example: in "+07" at 2, the left scan takes '0' and stops at '+', the right scan takes '7':
    // the span is [1,3).
    while (from > 0) {
        const int before = stepLeft(text, from);
        if (!isWordCodePoint(codePointAt(text, before))) {
            break;
        }
        from = before;
    }
    while (to < length && isWordCodePoint(codePointAt(text, to))) {
        to = stepRight(text, to);
    }
    return {from, to};
}

template <typename Char> typename Editor<Char>::View Editor<Char>::selectedText() const {
    const int from = std::clamp(caret_.selectionStart(), 0, text_.length());
    const int to = std::clamp(caret_.selectionEnd(), from, text_.length());
    return text_.text().substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

// The two front ends' code units: Qt's and Win32's.
template class Editor<char16_t>;
template class Editor<wchar_t>;

} // namespace vintrale
