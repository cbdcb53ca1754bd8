#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vintrale::win32 {

// One row of a wrapped line: where it starts in the line and how many characters it holds.
struct Row {
    int start = 0;
    int length = 0;
    bool operator==(const Row&) const = default;
};

// Splits one line (without its break) into rows no wider than width, as word wrap does: a row
// ends after the last blank that fits, and a blank that would overflow hangs at the end of its
// row; a word longer than the width is cut where it no longer fits, keeping at least one
// character a row. advances holds the width of every character; the low half of a surrogate
// pair has width 0 and so never starts a row. An empty line is one empty row.
std::vector<Row> wrapLine(std::wstring_view line, std::span<const int> advances, int width);

// The row that holds the insertion point at offset in the line: at a row boundary, the row that
// begins there, except at the very end of the line.
int rowOfOffset(const std::vector<Row>& rows, int offset);

// The offset in the row nearest to x (measured from the row's left edge): a click on a
// character's left half goes before it, on its right half after it.
int offsetNearX(const Row& row, std::span<const int> advances, int x);
// The distance from the row's left edge to the insertion point at offset.
int xOfOffset(const Row& row, std::span<const int> advances, int offset);

} // namespace vintrale::win32
