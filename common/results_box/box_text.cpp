#include "common/results_box/box_text.h"

#include <algorithm>

namespace vintrale {

namespace {

template <typename Char> bool breaksLine(Char c) {
    // Most characters lie between the two ranges, and one comparison each tells so.
    return c <= Char('\r') ? (c == Char('\n') || c == Char('\r'))
                           : (c == Char(0x2028) || c == Char(0x2029));
}

} // namespace

template <typename Char> BoxText<Char>::BoxText() : lineStarts_{0} {}

template <typename Char> int BoxText<Char>::lineEnd(int line) const {
    const auto next = static_cast<std::size_t>(line) + 1;
    return next < lineStarts_.size() ? lineStarts_[next] - 1 : length();
}

template <typename Char> int BoxText<Char>::lineAt(int position) const {
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
    // Before the text: the first line, not one before it.
    return std::max(static_cast<int>(after - lineStarts_.begin()) - 1, 0);
}

template <typename Char> int BoxText<Char>::formatIndexAt(int position) const {
    return formatAt(runs_, position, defaultFormat);
}

template <typename Char> void BoxText<Char>::clearText() {
    length_ = 0; // keeps the buffer: the next refresh most likely fills as much again
    runs_.clear();
    lineStarts_.assign(1, 0);
}

template <typename Char> void BoxText<Char>::trimMemory() {
    // A quarter used or less, and worth the trouble: then the larger buffer goes back.
    constexpr std::size_t worthIt = 1 << 20;
    if (text_.size() > worthIt && text_.size() > 4 * static_cast<std::size_t>(length_)) {
        text_.resize(static_cast<std::size_t>(length_));
        text_.shrink_to_fit();
    }
    if (runs_.capacity() * sizeof(Run) > worthIt && runs_.capacity() > 4 * runs_.size()) {
        runs_.shrink_to_fit();
    }
    if (lineStarts_.capacity() * sizeof(int) > worthIt &&
        lineStarts_.capacity() > 4 * lineStarts_.size()) {
        lineStarts_.shrink_to_fit();
    }
}

template <typename Char> void BoxText<Char>::grow(std::size_t count) {
    // Doubled, so a refresh's pieces grow the buffer a few times, not once each.
    text_.resize(std::max(static_cast<std::size_t>(length_) + count, 2 * text_.size()));
}

template <typename Char> void BoxText<Char>::settleWritten(int start, std::size_t end) {
    Char* data = text_.data();
    // Up to the first break nothing moves: a ticket's numbers have none.
    auto first = static_cast<std::size_t>(start);
    while (first < end && !breaksLine(data[first])) {
        ++first;
    }
    std::size_t written = first;
    for (std::size_t read = first; read < end; ++read) {
        Char c = data[read];
        if (breaksLine(c)) {
            if (c == Char('\r') && read + 1 < end && data[read + 1] == Char('\n')) {
                ++read;
            }
            c = Char('\n');
        }
        data[written++] = c;
        if (c == Char('\n')) {
            lineStarts_.push_back(static_cast<int>(written));
        }
    }
    length_ = static_cast<int>(written);
}

template <typename Char> void BoxText<Char>::append(View text, int format) {
    if (text.empty()) {
        return;
    }
    const int start = length();
    Char* room = roomFor(text.size());
    std::copy(text.begin(), text.end(), room);
    beginRun(format);
    settleWritten(start, static_cast<std::size_t>(start) + text.size());
}

template <typename Char>
bool BoxText<Char>::appendAsciiSettling(std::string_view text, int format) {
    const std::size_t size = text.size();
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80u; })) {
        return false;
    }
    Char* const room = roomFor(size);
    std::size_t written = 0;
    for (std::size_t at = 0; at < size; ++at) {
        const auto c = static_cast<Char>(static_cast<unsigned char>(text[at]));
        if (c == Char('\r') || c == Char('\n')) {
            if (c == Char('\r') && at + 1 < size && text[at + 1] == '\n') {
                ++at;
            }
            room[written++] = Char('\n');
            lineStarts_.push_back(length_ + static_cast<int>(written));
        } else {
            room[written++] = c;
        }
    }
    beginRun(format);
    length_ += static_cast<int>(written);
    return true;
}

template <typename Char> void BoxText<Char>::replace(int from, int to, View text, int format) {
    from = std::clamp(from, 0, length());
    to = std::clamp(to, from, length());
    if (from == length()) {
        append(text, format);
        return;
    }
    // The new text's breaks are settled apart first, so its length in the box is known.
    BoxText scratch;
    scratch.append(text, 0);
    const int oldLength = length();
    text_.resize(static_cast<std::size_t>(length_)); // the room after the text goes
    text_.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from),
                  scratch.text());
    length_ = static_cast<int>(text_.size());
    spliceFormatRuns(runs_, from, to, scratch.length(), format, oldLength, defaultFormat);
    recountLines(from);
}

template <typename Char> void BoxText<Char>::setFormat(int from, int to, int format) {
    from = std::clamp(from, 0, length());
    to = std::clamp(to, from, length());
    if (from < to) {
        spliceFormatRuns(runs_, from, to, to - from, format, length(), defaultFormat);
    }
}

template <typename Char> void BoxText<Char>::recountLines(int from) {
    const int line = lineAt(from);
    lineStarts_.resize(static_cast<std::size_t>(line) + 1);
    const int end = length();
    for (int at = lineStarts_.back(); at < end; ++at) {
        if (text_[static_cast<std::size_t>(at)] == Char('\n')) {
            lineStarts_.push_back(at + 1);
        }
    }
}

// The two front ends' code units: Qt's and Win32's.
template class BoxText<char16_t>;
template class BoxText<wchar_t>;

} // namespace vintrale
