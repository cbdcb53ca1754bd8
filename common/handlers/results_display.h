#pragma once

#include "common/core/char_format.h"
#include "common/handlers/window_layer.h"
#include "common/lottery/random_source.h"

#include <cstdint>

namespace vintrale {

// Shows the tickets: empties the results box and writes as many freshly drawn tickets as the
// count box asks for, one line each, the red numbers in redFormat and "+", the blue number and
// the line break in blueFormat.
//
// In the box a ticket's "\r\n" becomes one line break, carrying the blue format: the box then
// reads as exactly the ticket lines, each ending with a line break, and an empty last line where
// the insertion point rests.
//
// A count above maxTickets draws maxTickets tickets: nothing else bounds the count a player may
// write, and a box of 99,999,999 tickets would need gigabytes and freeze the window
// (docs/performance.md gives the figures).
class ResultsDisplay {
public:
    static constexpr std::int32_t maxTickets = 500'000;

    ResultsDisplay(WindowLayer& window, const CharFormats& formats, RandomSource& random);

    // What 编辑框2 asks for, as a number.
    std::int32_t ticketCount() const;

    void refreshResults() { refreshResults(ticketCount()); }
    // The same with the count already read, as a tick reads it once.
    void refreshResults(std::int32_t count);

private:
    WindowLayer& window_;
    const CharFormats& formats_;
    RandomSource& random_;
};

// What a refresh does once it knows the count: empties the box and writes count freshly drawn
// tickets. No ceiling here, so the box can also be measured beyond the refresh's.
void writeTickets(WindowLayer& window, std::int32_t count, const CharFormats& formats,
                  RandomSource& random);

} // namespace vintrale
