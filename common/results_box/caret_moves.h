#pragma once

#include "common/core/caret.h"
#include "common/results_box/box_text.h"
#include "common/results_box/surrogate_pairs.h"

#include <string_view>

namespace vintrale {

// The moves of the insertion point that the keys ask for. The word moves are Ctrl+Left and
// Ctrl+Right.
enum class CaretMove {
    left,
    right,
    up,
    down,
    rowStart,
    rowEnd,
    pageUp,
    pageDown,
    start,
    end,
    wordLeft,
    wordRight
};

// How the lines of a results box wrap into rows, as its front end laid them out: what the moves
// need to know of it. Lines are the model's; offsets count characters from the start of their
// line, and x is a distance from the left edge of a row.
class RowLayout {
public:
    // Where a row starts in its line, and how many characters it holds.
    struct Span {
        int start = 0;
        int length = 0;
    };

    virtual int rowCount(int line) = 0;
    // The row that holds the insertion point at offset: at a boundary between rows the one that
    // begins there, but at the end of the line the last.
    virtual int rowOf(int line, int offset) = 0;
    virtual Span rowSpan(int line, int row) = 0;
    virtual double xOf(int line, int row, int offset) = 0;
    // The offset in the row nearest to x.
    virtual int offsetNear(int line, int row, double x) = 0;
    // How many rows the view shows, for a page move from position.
    virtual int rowsInView(int position) = 0;

protected:
    ~RowLayout() = default;
};

// The next insertion point left or right of position, stepping over a surrogate pair whole.
template <typename Char> int stepLeft(std::basic_string_view<Char> text, int position);
template <typename Char> int stepRight(std::basic_string_view<Char> text, int position);

// The word moves, as in any multi-line edit box: right goes past the word (common/results_box/
// word_rule.h) it is in and whatever else follows it on the line, to the start of the next word
// or the end of the line; from the end of a line, to the start of the next. Left is the mirror:
// back over what is not a word, to the start of the word before, and from the start of a line to
// the end of the one above. "+07" is a sign and a word: the number is where a move stops.
template <typename Char> int nextWordStop(std::basic_string_view<Char> text, int position);
template <typename Char> int previousWordStop(std::basic_string_view<Char> text, int position);

// Where a move takes the insertion point from position. Up and down keep the distance from the
// left, into the next line's nearest row when the line has no more; past the first row they go
// to the start, past the last to the end. A wrapped row ends before the blank it wrapped at. A
// page is one row fewer than the view shows, and at least one.
template <typename Char>
int movedPosition(const BoxText<Char>& text, RowLayout& rows, int position, CaretMove move);

// Where a move key takes the insertion point; select when the key extends the selection. A
// plain move left or right out of a selection lands at its near edge, as in every edit box.
template <typename Char>
int keyMoveTarget(const BoxText<Char>& text, RowLayout& rows, const Caret& caret, CaretMove move,
                  bool select);

} // namespace vintrale
