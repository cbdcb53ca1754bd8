#pragma once

namespace vintrale::bench {

enum class DrawClock { real, counter };

// Nanoseconds per ticket (red part and blue number), median of a few passes over a million
// tickets each.
double drawNanosecondsPerTicket(DrawClock clock);

// Milliseconds of one pass drawing count tickets on the real clock, as a refresh draws them.
double drawMilliseconds(int count);

} // namespace vintrale::bench
