#pragma once

#include <vector>

namespace vintrale {

// A format for every character of a text, kept as runs of equal formats, as both results boxes
// hold them. A run lasts from its start to the next run's start, or to the end of the text.
struct FormatRun {
    int start = 0;
    int format = 0;
    bool operator==(const FormatRun&) const = default;
};

// The format of the character at position; defaultFormat before the first run (an empty text).
int formatAt(const std::vector<FormatRun>& runs, int position, int defaultFormat);

// The runs after an edit that replaced [from, to) of a text oldLength long by newLength
// characters of one format: the runs before stay, the edited range is one run, and what followed
// keeps its formats. Runs that start together keep only the last; neighbours of one format become
// one.
void spliceFormatRuns(std::vector<FormatRun>& runs, int from, int to, int newLength, int format,
                      int oldLength, int defaultFormat);

} // namespace vintrale
