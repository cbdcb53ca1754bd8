#pragma once

#include "common/core/tray_clicks.h"
#include "common/handlers/window_layer.h"

#include <functional>
#include <utility>

namespace vintrale {

class Handlers;

// Every event the program answers. Each front end's window, tray icon and session code raise
// them through this one struct, which bindHandlers fills; nothing else reaches a handler. Unset
// events do nothing, and an unset close query lets every close go ahead.
struct ProgramEvents {
    // Raised while the window is still hidden.
    std::function<void()> created;
    // True lets the close go ahead.
    std::function<bool()> closeQuery;
    // The session asks whether it may end, and whether the program may ask the player first;
    // true objects to the end.
    std::function<bool(bool mayAsk)> sessionEndQuery;
    // The session really ends (a cancelled end is not raised). The system may end the process
    // once this returns, so a destruction queued here happens before it does.
    std::function<void()> sessionEnded;
    // The window goes for good.
    std::function<void()> destroying;
    std::function<void(TrayEvent)> trayEvent;
    // The notification area went away or came (back).
    std::function<void(bool available)> trayAvailabilityChanged;
    std::function<void()> showWindowSelected;
    std::function<void()> exitSelected;
    std::function<void(Button)> clicked;
    std::function<void()> timerExpired;
};

// Raises an event: what its handler returns, or a value-initialised result (nothing, false) when
// the event is unbound. The close query's "unbound lets it go ahead" stays with its callers.
template <typename Result, typename... Parameters, typename... Arguments>
Result raiseEvent(const std::function<Result(Parameters...)>& event, Arguments&&... arguments) {
    if (!event) {
        return Result();
    }
    return event(std::forward<Arguments>(arguments)...);
}

// Every event bound to the handler that answers it: the program's one binding, the same for both
// front ends. The handlers must outlive what is returned.
ProgramEvents bindHandlers(Handlers& handlers);

} // namespace vintrale
