// Figures of the number draw, one line each:
//   refresh tickets=N ours_ms=… plain_ms=… speedup=…
//   refresh tickets=N best_qt_ms=… speedup_vs_best=… best_qt_box=…   (Qt's best way)
//   refresh-naive tickets=N ms=…   (the plain way, but into the window's own box)
//   draw clock=real|counter ns_per_ticket=…
//   rss_mb=… refreshes=R tickets=10000
//   refresh-vs-draw tickets=100000 refresh_ms=… draw_ms=… ratio=…
// With the argument scale, refreshes far above the usual counts, to see where the box stops being
// usable.

#include "bench/figures.h"
#include "bench/refresh_bench.h"
#include "qt/window/text_formats.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace vintrale;
using namespace vintrale::qt;
using namespace vintrale::bench;

namespace {

// The plain way takes seconds per refresh at the largest count; a few runs give its median.
int plainRunsFor(std::int32_t count) {
    return count >= 100'000 ? 5 : oursRuns;
}

void printRefreshes(RefreshBench& bench) {
    for (const std::int32_t count : {5, 1'000, 10'000, 100'000}) {
        const double ours = bench.oursMilliseconds(count, oursRuns);
        const double plain = bench.plainMilliseconds(count, plainRunsFor(count));
        std::printf("refresh tickets=%d ours_ms=%.2f plain_ms=%.2f speedup=%.1f\n", count, ours,
                    plain, plain / ours);
        const RefreshBench::BestQt best = bench.bestQtMilliseconds(count, plainRunsFor(count));
        std::printf("refresh tickets=%d best_qt_ms=%.2f speedup_vs_best=%.1f best_qt_box=%s\n",
                    count, best.milliseconds, best.milliseconds / ours, best.box);
        std::printf("refresh-naive tickets=%d ms=%.2f\n", count,
                    bench.naiveOursMilliseconds(count, oursRuns));
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    // The figures are the box's own work, not a display server's: offscreen unless told.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    registerFontSubstitutes();
    RefreshBench bench;

    // One part alone when named (memory, refresh, draw, ratio, scale); all but scale otherwise.
    const char* only = argc > 1 ? argv[1] : "";
    auto wanted = [only](const char* part) {
        return only[0] == '\0' || std::strcmp(only, part) == 0;
    };
    if (std::strcmp(only, "scale") == 0) {
        printScale(bench);
        return 0;
    }
    if (wanted("memory")) {
        printMemory(bench);
    }
    if (wanted("refresh")) {
        printRefreshes(bench);
    }
    if (wanted("draw")) {
        printDraws();
    }
    if (wanted("ratio")) {
        printRefreshAgainstDraw(bench);
    }
    std::fprintf(stderr, "box paints seen: %d\n", bench.paintsSeen());
    return 0;
}
