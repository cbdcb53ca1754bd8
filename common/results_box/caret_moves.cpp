/*
 * Turns the keys' caret moves into new positions in a BoxText. Left, right and the word moves read
 * only the text, stepping over surrogate pairs and classing characters by the word rule. Up, down,
 * row edges and pages also ask the front end's RowLayout how lines wrap into rows. rowNeighbour is
 * the single row step that page moves repeat, and keyMoveTarget puts the selection rule in front
 * of movedPosition.
 */
#include "common/results_box/caret_moves.h"

#include "common/results_box/word_rule.h"

#include <algorithm>

namespace vintrale {

namespace {

// The position in the row above or below, at the same distance from the left.
template <typename Char>
int rowNeighbour(const BoxText<Char>& text, RowLayout& rows, int position, bool down) {
    const int line = text.lineAt(position);
    const int start = text.lineStart(line);
    const int offset = position - start;
    const int row = rows.rowOf(line, offset);
    const double x = rows.xOf(line, row, offset);
    const int wanted = row + (down ? 1 : -1);
    // Still inside the line: from row 1 of a three-row line, down lands in row 2 at the offset
    // nearest the same x.
    if (wanted >= 0 && wanted < rows.rowCount(line)) {
        return start + rows.offsetNear(line, wanted, x);
    }
    const int nextLine = line + (down ? 1 : -1);
    if (nextLine < 0) {
        return 0;
    }
    if (nextLine >= text.lineCount()) {
        return text.length();
    }
    // Entering a neighbouring line: its first row going down, its last going up, so up from row 0
    // lands on the bottom row of the line above.
    const int target = down ? 0 : rows.rowCount(nextLine) - 1;
    return text.lineStart(nextLine) + rows.offsetNear(nextLine, target, x);
}

// The start, or the end, of the row that position is in.
template <typename Char>
int rowEdge(const BoxText<Char>& text, RowLayout& rows, int position, bool end) {
    const int line = text.lineAt(position);
    const int start = text.lineStart(line);
    const int index = rows.rowOf(line, position - start);
    const RowLayout::Span row = rows.rowSpan(line, index);
    if (!end) {
        return start + row.start;
    }
    // The end of a wrapped row is before the blank it wrapped at, not at the next row; before
    // its last character when a word was cut there, and that may be a surrogate pair.
    const int rowEnd = start + row.start + row.length;
    // On the last row the end is the line's end. An empty row keeps rowEnd, and the max stops the
    // step left from going before the row's own start.
    const bool wrapped = index + 1 < rows.rowCount(line);
    return wrapped && row.length > 0 ? std::max(stepLeft(text.text(), rowEnd), start + row.start)
                                     : rowEnd;
}

} // namespace

template <typename Char> int stepLeft(std::basic_string_view<Char> text, int position) {
    // Clamping first keeps 0 at 0 and a past-the-end position at the size; the pair check then
    // moves one further, so the result never falls between a pair's halves.
    position = std::clamp(position - 1, 0, static_cast<int>(text.size()));
    return splitsPair(text, position) ? position - 1 : position;
}

template <typename Char> int stepRight(std::basic_string_view<Char> text, int position) {
    position = std::clamp(position + 1, 0, static_cast<int>(text.size()));
    return splitsPair(text, position) ? position + 1 : position;
}

namespace {

template <typename Char> bool isWordAt(std::basic_string_view<Char> text, int position) {
    return isWordCodePoint(codePointAt(text, position));
}

template <typename Char> bool isBreakAt(std::basic_string_view<Char> text, int position) {
    return text[static_cast<std::size_t>(position)] == Char('\n');
}

} // namespace

template <typename Char> int nextWordStop(std::basic_string_view<Char> text, int position) {
    const int length = static_cast<int>(text.size());
    position = std::clamp(position, 0, length);
    // Starting inside a pair, count from its first half, so the pair is classed as one code point.
    if (splitsPair(text, position)) {
        --position;
    }
    // At a break the move only crosses it: in "05 06\n" from 5 it returns 6, the next line's
    // start.
    if (position < length && isBreakAt(text, position)) {
        return position + 1;
    }
    while (position < length && isWordAt(text, position)) {
        position = stepRight(text, position);
    }
    // Stops at a break, so a line's end is a stop. From 0 in "05 06\n", the first loop leaves "05"
    // at 2 and this one the blank at 3.
    while (position < length && !isBreakAt(text, position) && !isWordAt(text, position)) {
        position = stepRight(text, position);
    }
    return position;
}

template <typename Char> int previousWordStop(std::basic_string_view<Char> text, int position) {
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    if (splitsPair(text, position)) {
        ++position;
    }
    // From a line's start the move only crosses back over the break, to the end of the line above.
    if (position > 0 && isBreakAt(text, position - 1)) {
        return position - 1;
    }
    const auto before = [&text](int at) {
        return stepLeft(text, at);
    };
    while (position > 0 && !isBreakAt(text, before(position)) &&
           !isWordAt(text, before(position))) {
        position = before(position);
    }
    // In "+07" from 3 this stops at 1: the sign is not a word character, so the number's start is
    // the stop.
    while (position > 0 && isWordAt(text, before(position))) {
        position = before(position);
    }
    return position;
}

template <typename Char>
int movedPosition(const BoxText<Char>& text, RowLayout& rows, int position, CaretMove move) {
    position = std::clamp(position, 0, text.length());
    switch (move) {
    case CaretMove::left:
        return stepLeft(text.text(), position);
    case CaretMove::right:
        return stepRight(text.text(), position);
    case CaretMove::up:
    case CaretMove::down:
        return rowNeighbour(text, rows, position, move == CaretMove::down);
    case CaretMove::rowStart:
    case CaretMove::rowEnd:
        return rowEdge(text, rows, position, move == CaretMove::rowEnd);
    case CaretMove::pageUp:
    case CaretMove::pageDown: {
        // With 20 rows in view a page is 19 row steps, each taking its x from where the last one
        // landed.
        const int page = std::max(rows.rowsInView(position) - 1, 1);
        for (int i = 0; i < page; ++i) {
            position = rowNeighbour(text, rows, position, move == CaretMove::pageDown);
        }
        return position;
    }
    case CaretMove::start:
        return 0;
    case CaretMove::end:
        return text.length();
    case CaretMove::wordLeft:
        return previousWordStop(text.text(), position);
    case CaretMove::wordRight:
        return nextWordStop(text.text(), position);
    }
    return position;
}

template <typename Char>
int keyMoveTarget(const BoxText<Char>& text, RowLayout& rows, const Caret& caret, CaretMove move,
                  bool select) {
    // Only a plain left or right collapses a selection. With select, or any other move, the target
    // comes from the insertion point itself.
    if (!select && caret.hasSelection()) {
        if (move == CaretMove::left) {
            return caret.selectionStart();
        }
        if (move == CaretMove::right) {
            return caret.selectionEnd();
        }
    }
    return movedPosition(text, rows, caret.position(), move);
}

// The two front ends' code units: Qt's and Win32's.
template int stepLeft(std::u16string_view, int);
template int stepLeft(std::wstring_view, int);
template int stepRight(std::u16string_view, int);
template int stepRight(std::wstring_view, int);
template int nextWordStop(std::u16string_view, int);
template int nextWordStop(std::wstring_view, int);
template int previousWordStop(std::u16string_view, int);
template int previousWordStop(std::wstring_view, int);
template int movedPosition(const BoxText<char16_t>&, RowLayout&, int, CaretMove);
template int movedPosition(const BoxText<wchar_t>&, RowLayout&, int, CaretMove);
template int keyMoveTarget(const BoxText<char16_t>&, RowLayout&, const Caret&, CaretMove, bool);
template int keyMoveTarget(const BoxText<wchar_t>&, RowLayout&, const Caret&, CaretMove, bool);

} // namespace vintrale
