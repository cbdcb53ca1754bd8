/*
 * Keeps a text's per-character formats as sorted runs. formatAt finds the run covering a position
 * by binary search, and spliceFormatRuns rebuilds the runs after one replacement, shifting later
 * runs and merging what the edit made redundant.
 */
#include "common/core/format_runs.h"

#include <algorithm>
#include <iterator>

namespace vintrale {

int formatAt(const std::vector<FormatRun>& runs, int position, int defaultFormat) {
    // upper_bound finds the first run starting after position, so the run before it covers
    // position: runs {0,A},{5,B} give B at 5 and A at 4.
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), position,
                         [](int at, const FormatRun& run) { return at < run.start; });
    return after == runs.begin() ? defaultFormat : std::prev(after)->format;
}

void spliceFormatRuns(std::vector<FormatRun>& runs, int from, int to, int newLength, int format,
                      int oldLength, int defaultFormat) {
    const int delta = newLength - (to - from);
    // The format that followed the edited range, read before the runs change; it is -1 when the
    // edit reached the end, so no tail run is added.
    const int formatAfter = to < oldLength ? formatAt(runs, to, defaultFormat) : -1;
    std::vector<FormatRun> spliced;
    spliced.reserve(runs.size() + 2);
    for (const FormatRun& run : runs) {
        if (run.start < from) {
            spliced.push_back(run);
        }
    }
    if (newLength > 0) {
        spliced.push_back({from, format});
    }
    if (formatAfter >= 0) {
        spliced.push_back({from + newLength, formatAfter});
    }
    for (const FormatRun& run : runs) {
        // A run starting exactly at to is already stood for by the tail run, hence the strict
        // test.
        if (run.start > to) {
            spliced.push_back({run.start + delta, run.format});
        }
    }
    runs.clear();
    const int newTotal = oldLength + delta;
    for (const FormatRun& run : spliced) {
        if (run.start >= newTotal) {
            break;
        }
        if (!runs.empty() && runs.back().start == run.start) {
            runs.pop_back();
        }
        if (runs.empty() || runs.back().format != run.format) {
            runs.push_back(run);
        }
    }
}

} // namespace vintrale
