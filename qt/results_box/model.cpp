/*
 * Holds the box's text as one UTF-16 buffer, with a sorted list of line starts and a sorted list
 * of format runs whose formats are indexes into a list of distinct formats. Appends rewrite every
 * kind of line break to a single \n in place and record new line starts as they go. replace
 * settles the new text's breaks in a scratch model, splices it in, adjusts the runs and recounts
 * the lines from the one touched. clear keeps the buffer's capacity, and trimMemory gives back
 * capacity only when most of it lies unused.
 */
#include "qt/results_box/model.h"

#include <algorithm>

namespace vintrale {

namespace {

// Treats \n, \r and Unicode's line and paragraph separators as breaks.
bool breaksLine(char16_t c) {
    // Most characters lie between the two ranges, and one comparison each tells so.
    return c <= u'\r' ? (c == u'\n' || c == u'\r') : (c == 0x2028 || c == 0x2029);
}

} // namespace

// Starts with one line at 0 and one format, an empty QTextCharFormat, at index 0.
ResultsBoxModel::ResultsBoxModel() : lineStarts_{0}, formats_{QTextCharFormat()} {}

int ResultsBoxModel::lineEnd(int line) const {
    const auto next = static_cast<std::size_t>(line) + 1;
    return next < lineStarts_.size() ? lineStarts_[next] - 1 : length();
}

int ResultsBoxModel::lineAt(int position) const {
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
    return static_cast<int>(after - lineStarts_.begin()) - 1;
}

// Equal formats share one index, found by a linear search; a new format is appended and gets the
// next index.
int ResultsBoxModel::formatIndex(const QTextCharFormat& format) {
    const auto found = std::find(formats_.begin(), formats_.end(), format);
    if (found != formats_.end()) {
        return static_cast<int>(found - formats_.begin());
    }
    formats_.push_back(format);
    return static_cast<int>(formats_.size()) - 1;
}

int ResultsBoxModel::formatIndexAt(int position) const {
    return formatAt(runs_, position, defaultFormat);
}

void ResultsBoxModel::clear() {
    text_.resize(0); // keeps the buffer: the next refresh most likely fills as much again
    runs_.clear();
    lineStarts_.assign(1, 0);
    // Past 64 formats, all but the first are dropped and formatsGeneration_ is bumped, since the
    // old indexes no longer name the same formats.
    constexpr std::size_t keptFormats = 64;
    if (formats_.size() > keptFormats) {
        formats_.resize(1);
        ++formatsGeneration_;
    }
}

void ResultsBoxModel::trimMemory() {
    // A quarter used or less, and worth the trouble: then the larger buffer goes back.
    constexpr qsizetype worthIt = 1 << 20;
    // Example: a buffer with capacity for 2 million units that holds 300 000 is squeezed; one
    // holding 600 000 is kept.
    if (text_.capacity() > worthIt && text_.capacity() > 4 * text_.size()) {
        text_.squeeze();
    }
    if (runs_.capacity() * sizeof(Run) > worthIt && runs_.capacity() > 4 * runs_.size()) {
        runs_.shrink_to_fit();
    }
    if (lineStarts_.capacity() * sizeof(int) > worthIt &&
        lineStarts_.capacity() > 4 * lineStarts_.size()) {
        lineStarts_.shrink_to_fit();
    }
}

// Rewrites the text from start in place, which works because each character read yields at most
// one written: "a\r\nb" at 0 becomes "a\nb", pushes a line start of 2 and is truncated from 4 to
// 3.
void ResultsBoxModel::settleWritten(int start) {
    const qsizetype end = text_.size();
    char16_t* data = reinterpret_cast<char16_t*>(text_.data());
    // Up to the first break nothing moves: a ticket's numbers have none.
    qsizetype first = start;
    while (first < end && !breaksLine(data[first])) {
        ++first;
    }
    qsizetype written = first;
    // Each break is written as \n and a line start is recorded just after it, so lineStarts_ stays
    // sorted.
    for (qsizetype read = first; read < end; ++read) {
        char16_t c = data[read];
        if (breaksLine(c)) {
            if (c == u'\r' && read + 1 < end && data[read + 1] == u'\n') {
                ++read;
            }
            c = u'\n';
        }
        data[written++] = c;
        if (c == u'\n') {
            lineStarts_.push_back(static_cast<int>(written));
        }
    }
    if (written != end) {
        text_.truncate(written);
    }
}

template <typename Text> void ResultsBoxModel::appendText(Text text, int format) {
    if (text.isEmpty()) {
        return;
    }
    const int start = length();
    // A new run opens only when the format differs from the last run's, so consecutive appends in
    // one format extend one run; empty text adds no run.
    if (runs_.empty() || runs_.back().format != format) {
        runs_.push_back({start, format});
    }
    text_.append(text);
    settleWritten(start);
}

void ResultsBoxModel::append(QStringView text, int format) {
    appendText(text, format);
}

void ResultsBoxModel::append(QLatin1StringView text, int format) {
    appendText(text, format);
}

void ResultsBoxModel::replace(int from, int to, QStringView text, int format) {
    // Inserting at the very end is a plain append, which settles only the new text and leaves the
    // runs and earlier line starts alone.
    if (from == length() && to == from) {
        append(text, format);
        return;
    }
    // The new text's breaks are settled apart first, so its length in the box is known.
    ResultsBoxModel scratch;
    scratch.append(text, 0);
    const int oldLength = length();
    text_.replace(from, to - from, scratch.text_);
    // The old length is passed because the runs were laid out against it; the new text's length is
    // the scratch model's, after its breaks were settled.
    spliceFormatRuns(runs_, from, to, scratch.length(), format, oldLength, defaultFormat);
    recountLines(from);
}

void ResultsBoxModel::setFormat(int from, int to, int format) {
    if (from < to) {
        // The new span is as long as the old, so the text is unchanged and only the runs change;
        // an empty or reversed range is ignored.
        spliceFormatRuns(runs_, from, to, to - from, format, length(), defaultFormat);
    }
}

void ResultsBoxModel::recountLines(int from) {
    // Starts before from are kept and the rest rescanned: with starts {0, 6, 12} and from 8, {0,
    // 6} is kept and the scan begins at 6. from is clamped to the length when the text has shrunk.
    const int line = lineAt(std::min(from, length()));
    lineStarts_.resize(static_cast<std::size_t>(line) + 1);
    const char16_t* data = reinterpret_cast<const char16_t*>(text_.constData());
    const int end = length();
    for (int at = lineStarts_.back(); at < end; ++at) {
        if (data[at] == u'\n') {
            lineStarts_.push_back(at + 1);
        }
    }
}

} // namespace vintrale
