/*
 * Tests line wrapping and caret placement against a made-up font in which every character is 10
 * wide and the low half of a surrogate pair is 0. rowTexts turns the rows that wrapLine returns
 * back into substrings, so each case can be written as the text it expects. The second test sweeps
 * many widths and checks that the rows tile the line with no gap or overlap and stay within the
 * width. The third maps offsets to a row and an x, and x back to the nearest offset.
 */
#include "win32/results_box/line_rows.h"

#include <gtest/gtest.h>

namespace vintrale::win32 {
namespace {

// Every character 10 wide, the low half of a pair 0, as the box measures them.
std::vector<int> advancesOf(std::wstring_view text) {
    // One advance per UTF-16 unit, so a pair's whole width sits on its high half:
    // L"ab\U0001F600cd" gives 10, 10, 10, 0, 10, 10.
    std::vector<int> advances;
    for (const wchar_t c : text) {
        advances.push_back(c >= 0xDC00 && c <= 0xDFFF ? 0 : 10);
    }
    return advances;
}

std::vector<std::wstring> rowTexts(std::wstring_view text, int width) {
    const std::vector<int> advances = advancesOf(text);
    std::vector<std::wstring> rows;
    // Each row is a start and a length in UTF-16 units into the line, so substr rebuilds exactly
    // what the row holds.
    for (const Row& row : wrapLine(text, advances, width)) {
        rows.emplace_back(
            text.substr(static_cast<std::size_t>(row.start), static_cast<std::size_t>(row.length)));
    }
    return rows;
}

TEST(WrapLine, BreaksAfterTheLastBlankThatFitsOrCutsALongWord) {
    struct Case {
        const char* what;
        const wchar_t* line;
        int width;
        std::vector<std::wstring> rows;
    };
    // At width 50, "ab cd" fills 50 exactly and the blank after it is kept on the row past the
    // edge, so the next row starts at "ef". A word longer than the width is cut wherever the width
    // runs out.
    const Case cases[] = {
        {"empty line", L"", 50, {L""}},
        {"fits exactly", L"abcde", 50, {L"abcde"}},
        {"at the blank", L"ab cd ef", 40, {L"ab ", L"cd ", L"ef"}},
        {"five fit, the blank after them hangs", L"ab cd ef", 50, {L"ab cd ", L"ef"}},
        {"a blank that overflows hangs", L"abcde fg", 50, {L"abcde ", L"fg"}},
        {"the word is cut", L"abcdefgh", 30, {L"abc", L"def", L"gh"}},
        {"a word after a blank, too long for a row", L"a bcdefg", 30, {L"a ", L"bcd", L"efg"}},
        {"narrower than a character", L"abc", 5, {L"a", L"b", L"c"}},
        {"a ticket in a narrow box", L"01 02 03 +04", 60, {L"01 02 ", L"03 +04"}},
        {"ideographic space breaks too", L"中文\u3000中文", 30, {L"中文\u3000", L"中文"}},
        {"a pair stays whole", L"ab\U0001F600cd", 30, {L"ab\U0001F600", L"cd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rowTexts(c.line, c.width), c.rows);
    }
}

TEST(WrapLine, NoRowIsWiderThanTheBoxUnlessOneCharacterIs) {
    const std::wstring line = L"aaa bbbbb cc d eeeeeeeeeee f ggg hh";
    const std::vector<int> advances = advancesOf(line);
    for (int width = 10; width <= 120; width += 5) {
        SCOPED_TRACE(width);
        // The running total is where the next row must start, so every row has to begin exactly
        // where the one before it ended.
        int covered = 0;
        for (const Row& row : wrapLine(line, advances, width)) {
            EXPECT_EQ(row.start, covered);
            covered += row.length;
            int rowWidth = 0;
            for (int i = row.start; i < row.start + row.length; ++i) {
                rowWidth += advances[static_cast<std::size_t>(i)];
            }
            // A trailing blank may hang past the edge, so its 10 is taken off before comparing the
            // row with the width.
            const bool hangingBlank =
                row.length > 0 &&
                line[static_cast<std::size_t>(row.start + row.length - 1)] == L' ';
            EXPECT_LE(rowWidth - (hangingBlank ? 10 : 0), std::max(width, 10));
        }
        // Together, the rows must cover every character of the line, up to its very end.
        EXPECT_EQ(covered, static_cast<int>(line.size()));
    }
}

TEST(RowPositions, OffsetsXAndTheRowOfAnInsertionPoint) {
    const std::wstring line = L"ab cd ef";
    const std::vector<int> advances = advancesOf(line);
    // At width 40 four characters fit, and "ab cd" would need 50, so the row breaks after the
    // blank at offset 2.
    const std::vector<Row> rows = wrapLine(line, advances, 40); // "ab ", "cd ", "ef"
    ASSERT_EQ(rows.size(), 3u);
    struct Case {
        int offset;
        int row;
        int x;
    };
    // An offset on a row boundary, such as 3, belongs to the next row at x 0 and not to the end of
    // row 0. The end of the line, 8, lies on the last row at x 20.
    const Case cases[] = {{0, 0, 0}, {2, 0, 20}, {3, 1, 0}, {5, 1, 20}, {6, 2, 0}, {8, 2, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(rowOfOffset(rows, c.offset), c.row);
        EXPECT_EQ(xOfOffset(rows[static_cast<std::size_t>(c.row)], advances, c.offset), c.x);
    }
    struct Click {
        int row;
        int x;
        int offset;
    };
    // x goes to the nearest boundary: 4 is nearer 0 than 10, so it gives offset 0; 5 is a tie and
    // goes forward to 1; 16 gives 2. A negative x stays at the row's start, and 99 on row 0 gives
    // 3, the row's end after its hanging blank.
    const Click clicks[] = {{0, -5, 0}, {0, 4, 0}, {0, 5, 1},  {0, 16, 2},
                            {0, 99, 3}, {1, 0, 3}, {1, 16, 5}, {2, 99, 8}};
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(offsetNearX(rows[static_cast<std::size_t>(c.row)], advances, c.x), c.offset);
    }
}

} // namespace
} // namespace vintrale::win32
