// Figures of the number draw in the Win32 front end, one line each, as the Linux bench prints
// them:
//   rss_mb=… refreshes=R tickets=10000
//   refresh tickets=N ours_ms=… plain_ms=… speedup=…
//   refresh-naive tickets=N ms=…   (the plain way, but into the window's own box)
//   draw clock=real|counter ns_per_ticket=…
//   refresh-vs-draw tickets=100000 refresh_ms=… draw_ms=… ratio=…
// With the argument scale, refreshes far above the usual counts, to see where the box stops being
// usable:
//   scale tickets=N ours_ms=… rss_mb=…
// The plain way (a format message and a replace-selection message per piece into the system's
// rich-edit control) takes about two minutes for 10,000 tickets under Wine, so it is measured at
// that count only with --plain-10000. Without it the line gives plain_ms_at_least: the time of
// 1,000 tickets, which the first tenth of 10,000 tickets costs already, and so a lower bound.

#include "bench/figures.h"
#include "bench/win32/refresh_bench.h"

#include <cstdio>
#include <cwchar>
#include <vector>
#include <windows.h>

using namespace vintrale;
using namespace vintrale::bench;
using vintrale::win32::bench::RefreshBench;

namespace {

void printRefreshes(RefreshBench& bench, bool plainAtTenThousand) {
    double plainAtThousand = 0.0;
    for (const std::int32_t count : {5, 1'000, 10'000, 100'000}) {
        const double ours = bench.oursMilliseconds(count, oursRuns);
        if (count <= 1'000 || (count == 10'000 && plainAtTenThousand)) {
            // Each plain run of 1,000 tickets takes some 20 s under Wine: one run there.
            const double plain = bench.plainMilliseconds(count, count <= 5 ? 5 : 1);
            if (count == 1'000) {
                plainAtThousand = plain;
            }
            std::printf("refresh tickets=%d ours_ms=%.2f plain_ms=%.2f speedup=%.1f\n", count, ours,
                        plain, plain / ours);
        } else if (count == 10'000) {
            std::printf("refresh tickets=%d ours_ms=%.2f plain_ms_at_least=%.2f "
                        "speedup_at_least=%.1f\n",
                        count, ours, plainAtThousand, plainAtThousand / ours);
        } else {
            std::printf("refresh tickets=%d ours_ms=%.2f\n", count, ours);
        }
        // Every piece lays the box out afresh on this road: seconds from 1,000 tickets on.
        if (count <= 1'000) {
            std::printf("refresh-naive tickets=%d ms=%.2f\n", count,
                        bench.naiveOursMilliseconds(count, count <= 5 ? 5 : 1));
        }
        std::fflush(stdout);
    }
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // One part alone when named (memory, refresh, draw, ratio, scale); all but scale otherwise.
    const wchar_t* only = L"";
    bool plainAtTenThousand = false;
    for (int at = 1; at < argc; ++at) {
        if (std::wcscmp(argv[at], L"--plain-10000") == 0) {
            plainAtTenThousand = true;
        } else {
            only = argv[at];
        }
    }
    auto wanted = [only](const wchar_t* part) {
        return only[0] == L'\0' || std::wcscmp(only, part) == 0;
    };
    RefreshBench bench;
    if (!bench.ready()) {
        std::fprintf(stderr, "the window or the rich-edit control could not be made\n");
        return 1;
    }
    if (std::wcscmp(only, L"scale") == 0) {
        printScale(bench);
        return 0;
    }
    if (wanted(L"memory")) {
        printMemory(bench);
    }
    if (wanted(L"refresh")) {
        printRefreshes(bench, plainAtTenThousand);
    }
    if (wanted(L"draw")) {
        printDraws();
    }
    if (wanted(L"ratio")) {
        printRefreshAgainstDraw(bench);
    }
    std::fprintf(stderr, "box paints seen: %d\n", bench.paintsSeen());
    return 0;
}
