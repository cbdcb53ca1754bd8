/*
 * Checks TrayClickPairing, which turns each tray activation and its time in milliseconds into
 * events. A trigger gives a left click, and also a double-click when it comes at most the interval
 * after a trigger not yet paired; a trigger that completes a pair starts no new one. A
 * double-click the area reports is dropped when one was just made from triggers, and passed on
 * when it comes long after; context requests give a menu, other activations nothing.
 */
#include "common/core/tray_clicks.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace vintrale {
namespace {

// The double-click interval: a second trigger 400 milliseconds after the first pairs, one at 401
// does not.
constexpr std::int64_t interval = 400;
// One-letter names keep each case of the table on one or two lines.
constexpr auto T = TrayActivation::trigger;
constexpr auto D = TrayActivation::doubleClick;
constexpr auto C = TrayActivation::context;
constexpr auto M = TrayActivation::other;
constexpr auto left = TrayEvent::leftClick;
constexpr auto twice = TrayEvent::doubleClick;
constexpr auto menu = TrayEvent::context;

// One activation, its time and the events that single call must return.
struct Click {
    TrayActivation activation;
    std::int64_t atMs;
    std::vector<TrayEvent> expected;
};

struct ClickCase {
    const char* what;
    std::vector<Click> clicks;
};

TEST(TrayClickPairing, EveryKindOfAreaTogglesOncePerDoubleClick) {
    const ClickCase cases[] = {
        {"single click", {{T, 0, {left}}}},
        {"double-click reported by the area", {{T, 0, {left}}, {D, 120, {twice}}}},
        {"double-click as two triggers", {{T, 1000, {left}}, {T, 1150, {left, twice}}}},
        {"two slow clicks", {{T, 0, {left}}, {T, 900, {left}}}},
        {"second trigger right at the interval", {{T, 0, {left}}, {T, 400, {left, twice}}}},
        {"second trigger just past the interval", {{T, 0, {left}}, {T, 401, {left}}}},
        {"triple click as triggers", {{T, 0, {left}}, {T, 100, {left, twice}}, {T, 200, {left}}}},
        {"two double-clicks as triggers",
         {{T, 0, {left}}, {T, 100, {left, twice}}, {T, 200, {left}}, {T, 300, {left, twice}}}},
        {"reported double-click after one made from triggers",
         {{T, 0, {left}}, {T, 100, {left, twice}}, {D, 110, {}}}},
        {"reported double-click long after one made from triggers",
         {{T, 0, {left}}, {T, 100, {left, twice}}, {D, 2000, {twice}}}},
        {"click right after a reported double-click",
         {{T, 0, {left}}, {D, 100, {twice}}, {T, 200, {left}}}},
        {"double-click with no trigger before it", {{D, 50, {twice}}}},
        {"context request", {{C, 0, {menu}}}},
        {"context request between triggers", {{T, 0, {left}}, {C, 50, {menu}}, {T, 100, {left}}}},
        {"middle click between triggers", {{T, 0, {left}}, {M, 50, {}}, {T, 100, {left}}}},
    };
    for (const ClickCase& c : cases) {
        // A fresh pairing for each case, so no trigger is left unpaired from the case before.
        TrayClickPairing pairing;
        for (const Click& click : c.clicks) {
            // The message names the case and the time of the failing click.
            EXPECT_EQ(pairing.eventsFor(click.activation, click.atMs, interval), click.expected)
                << c.what << ", at " << click.atMs << " ms";
        }
    }
}

} // namespace
} // namespace vintrale
