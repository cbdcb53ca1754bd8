/*
 * Swallows Return and keypad Enter while Ctrl, Shift or Alt is held, before the focused button
 * sees them; every other key passes on.
 */
#include "qt/window/button_keys.h"

#include <QKeyEvent>

namespace vintrale::qt {

bool PlainEnterOnly::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Meta is not among them, so Meta+Enter passes.
        const bool modified =
            (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) != 0;
        if (enter && modified) {
            return true; // nor does the window answer it: swallowed here
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vintrale::qt
