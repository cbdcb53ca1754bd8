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

void TextModel::clear() {
    text_.resize(0); // keeps the buffer: the next refresh most likely fills as much again
    runs_.clear();
    lineStarts_.assign(1, 0);
    constexpr std::size_t keptFormats = 64;
    if (formats_.size() > keptFormats) {
        formats_.resize(1);
        ++formatsGeneration_;
    }
}

void TextModel::beginRun(int format) {
    if (runs_.empty() || runs_.back().format != format) {
        runs_.push_back({length(), format});
    }
}

void TextModel::settleWritten(int start) {
    const std::size_t end = text_.size();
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
    if (written != end) {
        text_.resize(written);
    }
}

void TextModel::append(std::wstring_view text, int format) {
    if (text.empty()) {
        return;
    }
    const int start = length();
    beginRun(format);
    text_.append(text);
    settleWritten(start);
}

void TextModel::appendAscii(std::string_view text, int format) {
    if (text.empty()) {
        return;
    }
    const int start = length();
    beginRun(format);
    const std::size_t old = text_.size();
    text_.resize(old + text.size());
    std::transform(text.begin(), text.end(), text_.begin() + static_cast<std::ptrdiff_t>(old),
                   [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
    settleWritten(start);
}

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
    text_.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from),
                  scratch.text_);
    spliceFormatRuns(runs_, from, to, scratch.length(), format, oldLength, defaultFormat);
    recountLines(from);
}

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
