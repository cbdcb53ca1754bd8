/*
 * Filters presses on its registered surfaces and hands each left-button press to the window
 * manager as a move of the window.
 */
#include "qt/window/background_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace vintrale::qt {

BackgroundDrag::BackgroundDrag(QWidget& window) : QObject(&window), window_(window) {}

void BackgroundDrag::addSurface(QWidget* surface) {
    surfaces_.append(surface);
    surface->installEventFilter(this);
}

bool BackgroundDrag::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        surfaces_.contains(watched) && window_.windowHandle() != nullptr) {
        window_.windowHandle()->startSystemMove();
        // Consumed, so the surface never acts on the press; other buttons and unregistered objects
        // fall through.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vintrale::qt
