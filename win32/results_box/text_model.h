#pragma once

#include "core/format_runs.h"
#include "win32/results_box/box_format.h"

#include <string>
#include <string_view>
#include <vector>

namespace vintrale::win32 {

// What the results box holds: its characters, one "\n" between lines, and a format for every
// character, kept as runs of equal formats. Flat arrays only: a refresh of 10,000 tickets
// appends 20,000 pieces, and anything per piece beyond a few appends would cost more than the
// draw itself.
//
// Lines are the text between breaks; an empty text is one empty line. A line break is a
// character like any other and carries a format: an empty line takes its height from the break
// before it.
class TextModel {
public:
    using Run = FormatRun;

    // Format 0 is the box's own, given when the model is made.
    static constexpr int defaultFormat = 0;

    explicit TextModel(BoxFormat defaultBoxFormat = {});

    const std::wstring& text() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }

    int lineCount() const { return static_cast<int>(lineStarts_.size()); }
    int lineStart(int line) const { return lineStarts_[static_cast<std::size_t>(line)]; }
    // Where the line's break is, or the end of the text for the last line.
    int lineEnd(int line) const;
    int lineAt(int position) const;

    // The index of a format, added when new; formats are compared whole.
    int formatIndex(const BoxFormat& format);
    const BoxFormat& format(int index) const { return formats_[static_cast<std::size_t>(index)]; }
    int formatCount() const { return static_cast<int>(formats_.size()); }
    // The format of the character at position; the default one in an empty text.
    int formatIndexAt(int position) const;
    const std::vector<Run>& runs() const { return runs_; }

    // Empties the text. Keeps the memory, so refreshes of the same count reuse it, and the
    // formats known so far with their indexes; only when many have gathered are they forgotten.
    void clear();
    // Changes whenever format indexes start to mean other formats.
    int formatsGeneration() const { return formatsGeneration_; }

    // Line breaks come as "\r\n", "\r", "\n" or a paragraph or line separator; each becomes one
    // "\n".
    void append(std::wstring_view text, int format);
    // The same for text of ASCII characters only (the digits of a ticket), without widening it
    // first.
    void appendAscii(std::string_view text, int format);
    void replace(int from, int to, std::wstring_view text, int format);
    void setFormat(int from, int to, int format);

private:
    void settleWritten(int start);
    void recountLines(int from);
    void beginRun(int format);

    std::wstring text_;
    std::vector<Run> runs_;
    std::vector<int> lineStarts_;
    std::vector<BoxFormat> formats_;
    int formatsGeneration_ = 0;
};

} // namespace vintrale::win32
