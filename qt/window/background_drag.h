#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace vintrale::qt {

// Moves the window when the left button goes down on one of its drag surfaces (the background,
// the group boxes, the opaque label), through the window manager, so the keyboard focus stays
// where it was. Presses on other controls never get here: they keep their presses.
class BackgroundDrag : public QObject {
public:
    explicit BackgroundDrag(QWidget& window);

    void addSurface(QWidget* surface);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QList<QObject*> surfaces_;
};

} // namespace vintrale::qt
