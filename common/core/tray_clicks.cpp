/*
 * Tracks the last lone trigger and the last double-click made from triggers. Each activation
 * either pairs with them or clears them, so a double-click is reported once whichever way the area
 * signals it.
 */
#include "common/core/tray_clicks.h"

namespace vintrale {

bool TrayClickPairing::within(std::optional<std::int64_t> since, std::int64_t nowMs,
                              std::int64_t intervalMs) {
    // The interval is inclusive. A clock that went backwards never pairs.
    return since.has_value() && nowMs >= *since && nowMs - *since <= intervalMs;
}

std::vector<TrayEvent> TrayClickPairing::eventsFor(TrayActivation activation, std::int64_t nowMs,
                                                   std::int64_t doubleClickIntervalMs) {
    switch (activation) {
    case TrayActivation::trigger:
        // For example, a lone trigger at 1000 and one at 1400, with an interval of 500, give a
        // left click and a double-click. A reported double-click at 1450 is then dropped.
        if (within(loneTriggerAt_, nowMs, doubleClickIntervalMs)) {
            loneTriggerAt_.reset();
            pairedDoubleClickAt_ = nowMs;
            return {TrayEvent::leftClick, TrayEvent::doubleClick};
        }
        loneTriggerAt_ = nowMs;
        return {TrayEvent::leftClick};
    case TrayActivation::doubleClick: {
        const bool alreadyCounted = within(pairedDoubleClickAt_, nowMs, doubleClickIntervalMs);
        loneTriggerAt_.reset();
        pairedDoubleClickAt_.reset();
        if (alreadyCounted) {
            return {};
        }
        return {TrayEvent::doubleClick};
    }
    case TrayActivation::context:
        loneTriggerAt_.reset();
        pairedDoubleClickAt_.reset();
        return {TrayEvent::context};
    case TrayActivation::other:
        loneTriggerAt_.reset();
        pairedDoubleClickAt_.reset();
        return {};
    }
    // Reached only for a value outside the enum.
    return {};
}

} // namespace vintrale
