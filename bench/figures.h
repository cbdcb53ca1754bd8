#pragma once

// The figures both benchmark programs print alike, whichever results box they measure: the Qt
// one (bench::RefreshBench) or the Win32 one (win32::bench::RefreshBench). A bench offers
// refreshTimes(count, times), oursMilliseconds(count, runs) and beyondCeilingMilliseconds(count,
// runs).

#include "bench/bench_clock.h"
#include "bench/draw_bench.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace vintrale::bench {

inline constexpr int oursRuns = 21;

// This process's resident memory in megabytes, as the system counts it; each platform's refresh
// bench defines it.
double residentMegabytes();

template <class Bench> void printMemory(Bench& bench) {
    // First, in a fresh process, so no earlier figure's larger texts sit in the heap.
    bench.refreshTimes(10'000, 100);
    std::printf("rss_mb=%.1f refreshes=100 tickets=10000\n", residentMegabytes());
    std::fflush(stdout);
    bench.refreshTimes(10'000, 200);
    std::printf("rss_mb=%.1f refreshes=300 tickets=10000\n", residentMegabytes());
    std::fflush(stdout);
}

inline void printDraws() {
    std::printf("draw clock=real ns_per_ticket=%.1f\n", drawNanosecondsPerTicket(DrawClock::real));
    std::printf("draw clock=counter ns_per_ticket=%.1f\n",
                drawNanosecondsPerTicket(DrawClock::counter));
    std::fflush(stdout);
}

// The refresh against the draw of its tickets alone, taken in turns so both see the same load:
// all that is not the draw (text, format runs, line starts, laying out and painting the lines in
// view) is the gap.
template <class Bench> void printRefreshAgainstDraw(Bench& bench) {
    constexpr std::int32_t count = 100'000;
    std::vector<double> refreshes;
    std::vector<double> draws;
    for (int run = 0; run < oursRuns; ++run) {
        refreshes.push_back(bench.oursMilliseconds(count, 1));
        draws.push_back(drawMilliseconds(count));
    }
    const double refresh = median(refreshes);
    const double draw = median(draws);
    std::printf("refresh-vs-draw tickets=%d refresh_ms=%.2f draw_ms=%.2f ratio=%.2f\n", count,
                refresh, draw, refresh / draw);
    std::fflush(stdout);
}

template <class Bench> void printScale(Bench& bench) {
    for (const std::int32_t count :
         {100'000, 200'000, 500'000, 1'000'000, 2'000'000, 5'000'000, 10'000'000}) {
        const double ours = bench.beyondCeilingMilliseconds(count, 5);
        std::printf("scale tickets=%d ours_ms=%.1f rss_mb=%.1f\n", count, ours,
                    residentMegabytes());
        std::fflush(stdout);
    }
}

} // namespace vintrale::bench
