#pragma once

#include "common/core/tray_clicks.h"
#include "common/handlers/system_layer.h"
#include "common/handlers/window_layer.h"

namespace vintrale {

// The tray and close behaviour: the question whether to go to the tray when the window is
// closed or the session ends, the tray icon's events, and the tray menu's two items.
class TrayBehaviour {
public:
    TrayBehaviour(WindowLayer& window, SystemLayer& system);

    // The close query: true lets the close go ahead.
    bool onCloseQuery();
    void onTrayEvent(TrayEvent event);
    void onShowWindowSelected();
    void onExitSelected();
    void onWindowDestroying();
    // The desktop session is ending and asks whether the program may end: the same question as
    // a close, where the session lets us ask. Yes keeps the program in the tray; the result is
    // true when the program objects to the end. Nothing is remembered: an allowed end can still
    // be cancelled, by another program or by the player, and a close after that asks as every
    // close does.
    bool onSessionEndQuery(bool mayAsk);
    // The session really ends: the program goes with it, with no question of its own (the query
    // before has asked it, or could not).
    void onSessionEnded();
    // The notification area went away or came back. Gone while the window hides in it, the
    // window would be out of reach: it comes back minimised, as when there is no tray at all.
    void onTrayAvailabilityChanged(bool available);

private:
    bool askToMinimise() const;
    void goToTray();

    WindowLayer& window_;
    SystemLayer& system_;
    // The window went for good: nothing brings it back any more.
    bool windowGone_ = false;
};

} // namespace vintrale
