#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vintrale {

// What the notification area reports about a click on the icon.
enum class TrayActivation { trigger, doubleClick, context, other };

// The tray events the program answers: the left button released, a left double-click, a context
// request.
enum class TrayEvent { leftClick, doubleClick, context };

// Turns activations into tray events. Some notification areas never report a double-click,
// only two triggers; there a second trigger within the double-click interval of a lone first one
// adds a double-click. Areas that do report double-clicks send trigger then double-click, which
// leaves no lone trigger to pair, so a real double-click still counts exactly once; a reported
// double-click that follows one made from triggers is dropped for the same reason.
class TrayClickPairing {
public:
    std::vector<TrayEvent> eventsFor(TrayActivation activation, std::int64_t nowMs,
                                     std::int64_t doubleClickIntervalMs);

private:
    static bool within(std::optional<std::int64_t> since, std::int64_t nowMs,
                       std::int64_t intervalMs);

    std::optional<std::int64_t> loneTriggerAt_;
    std::optional<std::int64_t> pairedDoubleClickAt_;
};

} // namespace vintrale
