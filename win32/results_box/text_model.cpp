/*
 * Holds the box's text in one growing buffer, with every break settled to a single '\n', a sorted
 * list of where each line starts, runs giving stretches their format index, and a list of formats
 * whose index 0 is the default. Appends write straight into spare room and settle breaks as they
 * go, while replace and setFormat splice the runs. lineStarts_ always keeps the first line's 0, so
 * lineAt and lineEnd work on an empty model.
 */
#include "win32/results_box/text_model.h"

#include <algorithm>
#include <iterator>

namespace vintrale::win32 {

namespace {

bool breaksLine(wchar_t c) {
    // Most characters lie between the two ranges, and one comparison each tells so.
    return c <= L'\r' ? (c == L'\n' || c == L'\r') : (c == 0x2028 || c == 0x2029);
}

} // namespace

TextModel::TextModel(BoxFormat defaultBoxFormat)
    : lineStarts_{0}, formats_{std::move(defaultBoxFormat)} {}

int TextModel::lineEnd(int line) const {
    const auto next = static_cast<std::size_t>(line) + 1;
    return next < lineStarts_.size() ? lineStarts_[next] - 1 : length();
}

int TextModel::lineAt(int position) const {
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
    return std::max(static_cast<int>(after - lineStarts_.begin()) - 1, 0);
}

int TextModel::formatIndex(const BoxFormat& format) {
    const auto found = std::find(formats_.begin(), formats_.end(), format);
    if (found != formats_.end()) {
        return static_cast<int>(found - formats_.begin());
    }
    formats_.push_back(format);
    return static_cast<int>(formats_.size()) - 1;
}

int TextModel::formatIndexAt(int position) const {
    return formatAt(runs_, position, defaultFormat);
}

// Past 64 formats only the default is kept and the generation moves on, as the old indices no
// longer name the same formats.
void TextModel::clear() {
    length_ = 0; // keeps the buffer: the next refresh most likely fills as much again
    runs_.clear();
    lineStarts_.assign(1, 0);
    constexpr std::size_t keptFormats = 64;
    if (formats_.size() > keptFormats) {
        formats_.resize(1);
        ++formatsGeneration_;
    }
}

void TextModel::grow(std::size_t count) {
    // Doubled, so a refresh's pieces grow the buffer a few times, not once each.
    text_.resize(std::max(static_cast<std::size_t>(length_) + count, 2 * text_.size()));
}

// Turns each break in [start, end) into one '\n' in place and notes the start after it. Writing
// never passes reading, because a pair only shrinks: "a\r\nb" written at 0 becomes "a\nb", of
// length 3, with a line starting at 2.
void TextModel::settleWritten(int start, std::size_t end) {
    wchar_t* data = text_.data();
    // Up to the first break nothing moves: a ticket's numbers have none.
    std::size_t first = static_cast<std::size_t>(start);
    while (first < end && !breaksLine(data[first])) {
        ++first;
    }
    std::size_t written = first;
    for (std::size_t read = first; read < end; ++read) {
        wchar_t c = data[read];
        if (breaksLine(c)) {
            if (c == L'\r' && read + 1 < end && data[read + 1] == L'\n') {
                ++read;
            }
            c = L'\n';
        }
        data[written++] = c;
        if (c == L'\n') {
            lineStarts_.push_back(static_cast<int>(written));
        }
    }
    length_ = static_cast<int>(written);
}

// Empty text adds no run. The run begins before settleWritten moves length_, so it starts where
// the new text does.
void TextModel::append(std::wstring_view text, int format) {
    if (text.empty()) {
        return;
    }
    const int start = length();
    wchar_t* room = roomFor(text.size());
    std::copy(text.begin(), text.end(), room);
    beginRun(format);
    settleWritten(start, static_cast<std::size_t>(start) + text.size());
}

// Returns false, having written nothing, if any byte is 0x80 or above. Otherwise it widens and
// settles in one pass.
bool TextModel::appendAsciiSettling(std::string_view text, int format) {
    const std::size_t size = text.size();
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80u; })) {
        return false;
    }
    wchar_t* const room = roomFor(size);
    std::size_t written = 0;
    for (std::size_t at = 0; at < size; ++at) {
        const auto c = static_cast<wchar_t>(static_cast<unsigned char>(text[at]));
        if (c == L'\r' || c == L'\n') {
            if (c == L'\r' && at + 1 < size && text[at + 1] == '\n') {
                ++at;
            }
            room[written++] = L'\n';
            // length_ still holds the text's end from before this append.
            lineStarts_.push_back(length_ + static_cast<int>(written));
        } else {
            room[written++] = c;
        }
    }
    beginRun(format);
    length_ += static_cast<int>(written);
    return true;
}

// Text from the end on is appended. Otherwise the settled copy from scratch is spliced in, and the
// length is read back from the buffer's size.
void TextModel::replace(int from, int to, std::wstring_view text, int format) {
    from = std::clamp(from, 0, length());
    to = std::clamp(to, from, length());
    if (from == length()) {
        append(text, format);
        return;
    }
    // The new text's breaks are settled apart first, so its length in the box is known.
    TextModel scratch;
    scratch.append(text, 0);
    const int oldLength = length();
    fitBuffer();
    text_.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from),
                  scratch.text());
    length_ = static_cast<int>(text_.size());
    spliceFormatRuns(runs_, from, to, scratch.length(), format, oldLength, defaultFormat);
    recountLines(from);
}

// The range keeps its length, so only the runs change.
void TextModel::setFormat(int from, int to, int format) {
    from = std::clamp(from, 0, length());
    to = std::clamp(to, from, length());
    if (from < to) {
        spliceFormatRuns(runs_, from, to, to - from, format, length(), defaultFormat);
    }
}

void TextModel::recountLines(int from) {
    const int line = lineAt(std::min(from, length()));
    lineStarts_.resize(static_cast<std::size_t>(line) + 1);
    const int end = length();
    for (int at = lineStarts_.back(); at < end; ++at) {
        if (text_[static_cast<std::size_t>(at)] == L'\n') {
            lineStarts_.push_back(at + 1);
        }
    }
}

} // namespace vintrale::win32
