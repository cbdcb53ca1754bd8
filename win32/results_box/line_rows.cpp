/*
 * Breaks one line into display rows from per-character widths, and maps between offsets in the
 * line and rows or x positions within a row. wrapLine produces the rows that the other three
 * functions read. advances must hold one width per character of the line, indexed by the
 * character's offset in the line.
 */
#include "win32/results_box/line_rows.h"

#include <algorithm>

namespace vintrale::win32 {

namespace {

// The ideographic space (U+3000) counts as a blank alongside space and tab, so a row may end after
// it.
bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == 0x3000;
}

} // namespace

std::vector<Row> wrapLine(std::wstring_view line, std::span<const int> advances, int width) {
    std::vector<Row> rows;
    const int length = static_cast<int>(line.size());
    int rowStart = 0;
    int rowWidth = 0;
    int lastBlank = -1; // the last blank of the row so far
    int at = 0;
    while (at < length) {
        const int advance = advances[static_cast<std::size_t>(at)];
        const bool blank = isBlank(line[static_cast<std::size_t>(at)]);
        // A character overflows only when the row already holds one and the character has width.
        // So a row never ends empty, and a zero-width low surrogate never breaks from its high
        // half.
        if (rowWidth + advance > width && at > rowStart && advance > 0) {
            if (blank) {
                // The blank hangs at the end of this row; the next row starts after it.
                rows.push_back({rowStart, at + 1 - rowStart});
                rowStart = at + 1;
                rowWidth = 0;
                lastBlank = -1;
                ++at;
                continue;
            }
            // With no blank in the row, the word is cut before the overflowing character.
            // Otherwise the row ends after the blank, and the characters after it are measured
            // again into the new row. Example with widths of 10, a width of 25 and the line "a
            // bc": 'b' overflows at 30, the row becomes {0,2}, and "bc" forms the row {2,2}.
            const int end = lastBlank >= 0 ? lastBlank + 1 : at;
            rows.push_back({rowStart, end - rowStart});
            rowStart = end;
            rowWidth = 0;
            for (int i = rowStart; i < at; ++i) {
                rowWidth += advances[static_cast<std::size_t>(i)];
            }
            lastBlank = -1;
            continue; // the same character again, against the new row
        }
        rowWidth += advance;
        if (blank) {
            lastBlank = at;
        }
        ++at;
    }
    // The last row is always pushed, so an empty line yields one row {0,0}.
    rows.push_back({rowStart, length - rowStart});
    return rows;
}

int rowOfOffset(const std::vector<Row>& rows, int offset) {
    const int last = static_cast<int>(rows.size()) - 1;
    // A row holds offset when its successor starts after it. So an offset equal to a row's start
    // belongs to that later row: with rows {0,2},{2,2}, offset 2 gives row 1. With no rows at all,
    // max keeps the answer 0.
    for (int row = 0; row < last; ++row) {
        const Row& next = rows[static_cast<std::size_t>(row) + 1];
        if (offset < next.start) {
            return row;
        }
    }
    return std::max(last, 0);
}

int offsetNearX(const Row& row, std::span<const int> advances, int x) {
    int left = 0;
    for (int i = 0; i < row.length; ++i) {
        const int at = row.start + i;
        const int advance = advances[static_cast<std::size_t>(at)];
        if (advance == 0) {
            continue;
        }
        // (advance + 1) / 2 rounds the half up. For an advance of 7, x from 0 to 3 lands before
        // the character and x of 4 or more after it.
        if (x < left + (advance + 1) / 2) {
            return at;
        }
        left += advance;
    }
    return row.start + row.length;
}

int xOfOffset(const Row& row, std::span<const int> advances, int offset) {
    int x = 0;
    // Offsets past the row's end are capped at that end, so they give the full row width.
    const int end = std::min(offset, row.start + row.length);
    for (int i = row.start; i < end; ++i) {
        x += advances[static_cast<std::size_t>(i)];
    }
    return x;
}

} // namespace vintrale::win32
