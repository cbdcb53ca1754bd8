#include "qt/app/session_end.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

namespace vintrale::qt {

SessionEnd::SessionEnd(QObject* parent, const ProgramEvents& events)
    : QObject(parent), events_(events) {
    // The manager is only valid during the call.
    connect(
        qGuiApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& manager) { onCommitDataRequest(manager); }, Qt::DirectConnection);
    qGuiApp->installEventFilter(this);
}

SessionEnd::~SessionEnd() {
    if (qGuiApp != nullptr) {
        qGuiApp->removeEventFilter(this);
    }
}

void SessionEnd::onCommitDataRequest(QSessionManager& manager) {
    const bool mayAsk = manager.allowsInteraction();
    const bool objects = raiseEvent(events_.sessionEndQuery, mayAsk);
    if (mayAsk) {
        manager.release();
    }
    if (objects) {
        manager.cancel();
    }
}

// Left to Qt, the Quit request would close every window through its close query, which asks the
// question; and a window hidden in the tray would not be closed at all. The program ends its own
// way instead, and nothing else of the request is needed.
bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qGuiApp && event->type() == QEvent::Quit) {
        raiseEvent(events_.sessionEnded);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vintrale::qt
