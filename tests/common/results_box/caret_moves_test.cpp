// Where the keys take the insertion point, over rows laid out as a front end would.
#include "code_units.h"
#include "common/results_box/caret_moves.h"

#include <algorithm>

namespace vintrale {
namespace {

// Rows of four characters, each ten wide, as a narrow box would wrap every line; a page of
// `page` rows.
class FourColumns final : public RowLayout {
public:
    template <typename Char>
    explicit FourColumns(const BoxText<Char>& text, int page) : page_(page) {
        for (int line = 0; line < text.lineCount(); ++line) {
            lengths_.push_back(text.lineEnd(line) - text.lineStart(line));
        }
    }

    int rowCount(int line) override { return std::max((length(line) + 3) / 4, 1); }
    int rowOf(int line, int offset) override { return std::min(offset / 4, rowCount(line) - 1); }
    Span rowSpan(int line, int row) override {
        return {4 * row, std::min(4, length(line) - 4 * row)};
    }
    double xOf(int line, int row, int offset) override {
        return 10.0 * (offset - rowSpan(line, row).start);
    }
    int offsetNear(int line, int row, double x) override {
        const Span laid = rowSpan(line, row);
        return laid.start + std::clamp(static_cast<int>((x + 5) / 10), 0, laid.length);
    }
    int rowsInView(int /*position*/) override { return page_; }

private:
    int length(int line) const { return lengths_[static_cast<std::size_t>(line)]; }

    std::vector<int> lengths_;
    int page_;
};

template <typename Char> class CaretMoves : public testing::Test {
protected:
    // Line 0 "abcdefghij" in rows "abcd", "efgh", "ij" (positions 0 to 10); line 1 "xy" (11 to
    // 13); line 2 empty (14); line 3 "klmnop" in rows "klmn", "op" (15 to 21).
    CaretMoves() { text_.append(unitsOf<Char>(u"abcdefghij\nxy\n\nklmnop"), 0); }

    TextModel<Char, Colour> text_;
};
TYPED_TEST_SUITE(CaretMoves, CodeUnits, CodeUnitNames);

TYPED_TEST(CaretMoves, MovesGoOverRowsAndLines) {
    struct Case {
        const char* what;
        int from;
        CaretMove move;
        int to;
        int page = 3;
    };
    const Case cases[] = {
        {"left", 5, CaretMove::left, 4},
        {"left at the start", 0, CaretMove::left, 0},
        {"right over a break", 10, CaretMove::right, 11},
        {"right at the end", 21, CaretMove::right, 21},
        {"down keeps the column", 2, CaretMove::down, 6},
        {"up keeps the column", 7, CaretMove::up, 3},
        {"down from the last row into the next line", 9, CaretMove::down, 12},
        {"down into a shorter row stops at its end", 7, CaretMove::down, 10},
        {"down into an empty line", 13, CaretMove::down, 14},
        {"down from an empty line", 14, CaretMove::down, 15},
        {"up into the last row of the line above", 12, CaretMove::up, 9},
        {"up from the first row goes to the start", 2, CaretMove::up, 0},
        {"down from the last row goes to the end", 20, CaretMove::down, 21},
        {"row start", 6, CaretMove::rowStart, 4},
        {"row start at a row's first position", 8, CaretMove::rowStart, 8},
        {"row start at the end of the text", 21, CaretMove::rowStart, 19},
        {"a wrapped row ends before its last character", 6, CaretMove::rowEnd, 7},
        {"the same from the row's start", 4, CaretMove::rowEnd, 7},
        {"the last row ends at the line's end", 9, CaretMove::rowEnd, 10},
        {"at a line's end the row is its last", 10, CaretMove::rowEnd, 10},
        {"an empty line", 14, CaretMove::rowEnd, 14},
        {"page down is a row fewer than the view", 1, CaretMove::pageDown, 9},
        {"page down is at least a row", 1, CaretMove::pageDown, 5, 1},
        {"page up across an empty line", 20, CaretMove::pageUp, 14},
        {"page down stops at the end", 16, CaretMove::pageDown, 21, 10},
        {"start", 12, CaretMove::start, 0},
        {"end", 12, CaretMove::end, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FourColumns rows(this->text_, c.page);
        EXPECT_EQ(movedPosition(this->text_, rows, c.from, c.move), c.to);
    }
}

// A plain Left or Right ends a selection at its near edge; with Shift, or any other move, the
// insertion point moves from where it is.
TYPED_TEST(CaretMoves, KeysOutOfASelection) {
    struct Case {
        const char* what;
        int anchor;
        int position;
        CaretMove move;
        bool select;
        int to;
    };
    const Case cases[] = {
        {"plain left", 2, 6, CaretMove::left, false, 2},
        {"plain right", 2, 6, CaretMove::right, false, 6},
        {"plain right, selected leftwards", 6, 2, CaretMove::right, false, 6},
        {"plain left, selected leftwards", 6, 2, CaretMove::left, false, 2},
        {"shift left extends", 2, 6, CaretMove::left, true, 5},
        {"plain down goes from the insertion point", 2, 6, CaretMove::down, false, 10},
        {"plain right, nothing selected", 6, 6, CaretMove::right, false, 7},
        {"a plain word move goes from the insertion point", 2, 6, CaretMove::wordRight, false, 10},
        {"shift word left extends", 6, 8, CaretMove::wordLeft, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FourColumns rows(this->text_, 3);
        Caret caret;
        caret.setAnchor(c.anchor);
        caret.setPosition(c.position);
        EXPECT_EQ(keyMoveTarget(this->text_, rows, caret, c.move, c.select), c.to);
    }
}

TYPED_TEST(CaretMoves, StepsNeverSplitASurrogatePair) {
    using View = std::basic_string_view<TypeParam>;
    const std::basic_string<TypeParam> text =
        unitsOf<TypeParam>(u"a\U0001F600b"); // a, high, low, b
    EXPECT_EQ(stepRight(View(text), 0), 1);
    EXPECT_EQ(stepRight(View(text), 1), 3);
    EXPECT_EQ(stepRight(View(text), 4), 4);
    EXPECT_EQ(stepLeft(View(text), 3), 1);
    EXPECT_EQ(stepLeft(View(text), 0), 0);
}

// Ctrl+Left and Ctrl+Right stop at the starts of words and at the ends of lines; a sign before a
// number is passed over, and a pair (here an ideograph beyond the basic plane) is one letter.
TYPED_TEST(CaretMoves, WordMovesStopAtWordStartsAndLineEnds) {
    using View = std::basic_string_view<TypeParam>;
    // 0 "01", 3 "02", 6 "+", 7 "07", 9 and 10 breaks (line 1 empty), 11 "中文", 14 "ab", 16 and
    // 17 the pair, 18 "c", 19 ",", 21 "d", 22 the end.
    const std::basic_string<TypeParam> text =
        unitsOf<TypeParam>(u"01 02 +07\n\n中文 ab\U00020000c, d");
    struct Case {
        const char* what;
        int from;
        CaretMove move;
        int to;
    };
    const Case cases[] = {
        {"right from a word's start", 0, CaretMove::wordRight, 3},
        {"right from inside a word", 1, CaretMove::wordRight, 3},
        {"right over a sign to the number", 3, CaretMove::wordRight, 7},
        {"right from the last word stops at the line's end", 7, CaretMove::wordRight, 9},
        {"right from a line's end", 9, CaretMove::wordRight, 10},
        {"right over an empty line", 10, CaretMove::wordRight, 11},
        {"right over ideographs", 11, CaretMove::wordRight, 14},
        {"right over a word with a pair in it", 14, CaretMove::wordRight, 21},
        {"right from inside a pair", 17, CaretMove::wordRight, 21},
        {"right to the end", 21, CaretMove::wordRight, 22},
        {"right at the end", 22, CaretMove::wordRight, 22},
        {"left at the start", 0, CaretMove::wordLeft, 0},
        {"left over a sign to the number before", 7, CaretMove::wordLeft, 3},
        {"left from a line's end", 9, CaretMove::wordLeft, 7},
        {"left from a line's start to the end above", 10, CaretMove::wordLeft, 9},
        {"left from after an empty line", 11, CaretMove::wordLeft, 10},
        {"left to the ideographs", 14, CaretMove::wordLeft, 11},
        {"left over punctuation and a pair", 21, CaretMove::wordLeft, 14},
        {"left from inside a pair", 17, CaretMove::wordLeft, 14},
        {"left from the end", 22, CaretMove::wordLeft, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int to = c.move == CaretMove::wordRight ? nextWordStop(View(text), c.from)
                                                      : previousWordStop(View(text), c.from);
        EXPECT_EQ(to, c.to);
    }
    // The keys reach them through the same moves as every other key.
    TextModel<TypeParam, Colour> model;
    model.append(text, 0);
    FourColumns rows(model, 3);
    EXPECT_EQ(movedPosition(model, rows, 3, CaretMove::wordRight), 7);
    EXPECT_EQ(movedPosition(model, rows, 7, CaretMove::wordLeft), 3);
}

// A row cut in mid-word ends before its last character, so the insertion point stays on the row;
// when that character is a surrogate pair it goes before the whole pair.
TYPED_TEST(CaretMoves, TheEndOfACutRowNeverSplitsAPair) {
    TextModel<TypeParam, Colour> text;
    text.append(unitsOf<TypeParam>(u"ab\U0001F600cd"), 0); // rows "ab" and a pair, then "cd"
    FourColumns rows(text, 3);
    EXPECT_EQ(movedPosition(text, rows, 0, CaretMove::rowEnd), 2);
    EXPECT_EQ(movedPosition(text, rows, 5, CaretMove::rowEnd), 6);
}

} // namespace
} // namespace vintrale
