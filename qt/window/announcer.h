#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <functional>

class QAccessibleEvent;
class QWidget;

namespace vintrale::qt {

// What the window says to a screen reader without moving the focus or showing anything: an
// object of its own that assistive technology sees as a notification of the window, and that
// shows itself with a new text for each announcement. Qt 6.4 has no announcement event, and a
// screen reader drops a text change of a control that lacks the focus; a notification that
// shows is read wherever the focus is (Orca reads its role and name).
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    // Tells assistive technology that the notification showed with this text, once.
    void say(const QString& text);

    QString text() const { return text_; }
    QWidget* window() const;

private:
    QString text_;
    QAccessible::Id told_ = 0; // the interface of the last announcement, 0 before the first
};

// Has a screen reader read the focused control again, as when the focus comes to it, after a
// change of its caption. Qt 6.4 tells a caption's change with the control where the new text
// belongs, which Orca cannot speak, and a screen reader reads the focus only when it moves to
// another object: the control is given a new accessible object, and the focus lands on it.
void retellFocus(QWidget* focused);

// Each event above is shown to the observer on its way to Qt, which hands events on only while
// a screen reader listens, and not at all on the offscreen platform. A test seam, set through
// tests/support/qt_seams.h.
void setAccessibleEventObserver(std::function<void(QAccessibleEvent&)> observer);

} // namespace vintrale::qt
