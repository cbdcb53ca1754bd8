#pragma once

#include "common/core/format_runs.h"

#include <string>
#include <string_view>
#include <vector>

namespace vintrale {

// What the results box holds, but for what its formats are: its characters, one "\n" between
// lines, and the index of a format for every character, kept as runs of equal formats. Flat
// arrays only: a refresh of 100,000 tickets appends 200,000 pieces, and anything per piece
// beyond a few appends would cost more than the draw itself.
//
// Lines are the text between breaks; an empty text is one empty line. A line break is a
// character like any other and carries a format: an empty line takes its height from the break
// before it. Positions outside the text are taken as its nearest end.
//
// Char is the front end's own UTF-16 code unit (char16_t for Qt, wchar_t for Win32), so the
// text goes to its toolkit as it is: no copy and no cast between the two types. The code is
// compiled once, here, for both.
template <typename Char> class BoxText {
public:
    using Run = FormatRun;
    using View = std::basic_string_view<Char>;

    // Format 0 is the box's own.
    static constexpr int defaultFormat = 0;

    View text() const { return {text_.data(), static_cast<std::size_t>(length_)}; }
    int length() const { return length_; }

    int lineCount() const { return static_cast<int>(lineStarts_.size()); }
    int lineStart(int line) const { return lineStarts_[static_cast<std::size_t>(line)]; }
    // Where the line's break is, or the end of the text for the last line.
    int lineEnd(int line) const;
    int lineAt(int position) const;

    // The format of the character at position; the default one in an empty text.
    int formatIndexAt(int position) const;
    // The format text typed at position takes from the text: that of the character before it,
    // or at the start that of the first character.
    int formatBefore(int position) const { return formatIndexAt(position > 0 ? position - 1 : 0); }
    const std::vector<Run>& runs() const { return runs_; }

    // Line breaks come as "\r\n", "\r", "\n" or a paragraph or line separator; each becomes one
    // "\n".
    void append(View text, int format);
    // The same for text of ASCII characters only (the digits of a ticket), widened as it is
    // copied. Text with any other character is left out, and false says so.
    bool appendAscii(std::string_view text, int format);
    void replace(int from, int to, View text, int format);
    void setFormat(int from, int to, int format);
    // Gives back memory that a much larger earlier text left behind.
    void trimMemory();

protected:
    BoxText();
    // Empties the text and keeps the memory, so refreshes of the same count reuse it.
    void clearText();

private:
    // Room for count more characters after the text, so the pieces of a refresh are copied
    // straight into place rather than the text resized (and zeroed) for each.
    Char* roomFor(std::size_t count) {
        if (text_.size() - static_cast<std::size_t>(length_) < count) {
            grow(count);
        }
        return text_.data() + length_;
    }
    void grow(std::size_t count);
    // appendAscii for a piece with breaks or characters beyond ASCII.
    bool appendAsciiSettling(std::string_view text, int format);
    // Settles the breaks of what was just written, [start, end), in place, records the lines
    // that begin in it and makes the text end there.
    void settleWritten(int start, std::size_t end);
    void recountLines(int from);
    void beginRun(int format) {
        if (runs_.empty() || runs_.back().format != format) {
            runs_.push_back({length_, format});
        }
    }

    // The text is the first length_ characters; what follows is room kept for the next pieces.
    std::basic_string<Char> text_;
    int length_ = 0;
    std::vector<Run> runs_;
    std::vector<int> lineStarts_;
};

// Here rather than in the source file, so that the pieces of a refresh (200,000 for 100,000
// tickets) each cost a copying loop and no calls. The loop has no branch per character, so the
// compiler widens many at a time. A break at the very end (as a ticket's line ends) is taken
// apart from the loop; a piece with any other break, or beyond ASCII, takes a careful pass.
template <typename Char> inline bool BoxText<Char>::appendAscii(std::string_view text, int format) {
    std::size_t body = text.size();
    const bool endsLine = body != 0 && text[body - 1] == '\n';
    if (endsLine) {
        body -= body > 1 && text[body - 2] == '\r' ? 2 : 1;
    }
    Char* const room = roomFor(body + 1);
    unsigned char unusual = 0;
    for (std::size_t at = 0; at < body; ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        room[at] = static_cast<Char>(c);
        // Below 14 (the breaks among them) and above 127 wrap round to 114 and over.
        unusual |= static_cast<unsigned char>(static_cast<unsigned char>(c - 14u) >= 114u);
    }
    if (unusual != 0) {
        return appendAsciiSettling(text, format);
    }
    std::size_t written = body;
    if (endsLine) {
        room[written++] = static_cast<Char>('\n');
        lineStarts_.push_back(length_ + static_cast<int>(written));
    }
    if (written != 0) {
        beginRun(format);
        length_ += static_cast<int>(written);
    }
    return true;
}

extern template class BoxText<char16_t>;
extern template class BoxText<wchar_t>;

} // namespace vintrale
