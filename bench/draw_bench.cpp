#include "bench/draw_bench.h"

#include "bench/bench_clock.h"
#include "common/lottery/random_source.h"
#include "common/lottery/ticket_draw.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include "qt/posix/boot_clock.h"
#endif

namespace vintrale::bench {

namespace {

constexpr int ticketsPerPass = 1'000'000;
constexpr int passes = 5;

// The clock the program's draw reads: the boot clock on Linux, the tick count on Windows.
std::uint32_t readRealClock(void* /*context*/) {
#ifdef _WIN32
    return static_cast<std::uint32_t>(GetTickCount());
#else
    return qt::readBootClock(nullptr);
#endif
}

// Stands in for the clock at the cost of an increment, so the figure shows the draw's own work.
std::uint32_t countingClock(void* context) {
    auto* counter = static_cast<std::uint32_t*>(context);
    return ++*counter;
}

std::uint64_t drawTickets(RandomSource& random, int count) {
    // Summed and printed, so the compiler cannot drop the tickets as unused.
    std::uint64_t checksum = 0;
    for (int ticket = 0; ticket < count; ++ticket) {
        const RedPart red = drawRedPart(random);
        const BluePart blue = drawBlueNumber(random);
        checksum += static_cast<std::uint64_t>(red.text[0] + red.text[16] + blue.text[2]);
    }
    return checksum;
}

} // namespace

double drawNanosecondsPerTicket(DrawClock clock) {
    std::uint32_t counter = 0;
    RandomSource random = clock == DrawClock::real ? RandomSource(&readRealClock, nullptr)
                                                   : RandomSource(&countingClock, &counter);
    std::vector<double> samples;
    std::uint64_t checksum = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const auto start = Stopwatch::now();
        checksum += drawTickets(random, ticketsPerPass);
        samples.push_back(millisecondsSince(start) * 1e6 / ticketsPerPass);
    }
    std::fprintf(stderr, "draw checksum %llu\n", static_cast<unsigned long long>(checksum));
    return median(samples);
}

double drawMilliseconds(int count) {
    static RandomSource random(&readRealClock, nullptr);
    const auto start = Stopwatch::now();
    const std::uint64_t checksum = drawTickets(random, count);
    const double elapsed = millisecondsSince(start);
    if (checksum == 0) {
        std::fprintf(stderr, "draw checksum %llu\n", static_cast<unsigned long long>(checksum));
    }
    return elapsed;
}

} // namespace vintrale::bench
