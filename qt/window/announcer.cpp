#include "qt/window/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>
#include <utility>

namespace vintrale::qt {

namespace {

std::function<void(QAccessibleEvent&)>& accessibleEventObserver() {
    static std::function<void(QAccessibleEvent&)> observer;
    return observer;
}

void raise(QAccessibleEvent& event) {
    if (accessibleEventObserver()) {
        accessibleEventObserver()(event);
    }
    QAccessible::updateAccessibility(&event);
}

// The announcer as assistive technology sees it: a notification named by what it says, a child
// of the window that no one can reach by keys or by pointing.
class AnnouncerAccessible final : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer()->window());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer()->text() : QString();
    }

private:
    Announcer* announcer() const { return static_cast<Announcer*>(object()); }
};

} // namespace

Announcer::Announcer(QWidget* window) : QObject(window) {}

QWidget* Announcer::window() const {
    return static_cast<QWidget*>(parent());
}

void Announcer::say(const QString& text) {
    text_ = text;
    // A new object for every announcement: a screen reader keeps the names of the objects it
    // met, and would read the last announcement's text again from the same one. Qt keeps the
    // interface and drops it when the announcer goes.
    if (told_ != 0) {
        QAccessible::deleteAccessibleInterface(told_);
    }
    told_ = QAccessible::registerAccessibleInterface(new AnnouncerAccessible(this));
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    raise(shown);
}

void retellFocus(QWidget* focused) {
    if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(focused)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
    }
    QAccessibleEvent focus(focused, QAccessible::Focus);
    raise(focus);
}

void setAccessibleEventObserver(std::function<void(QAccessibleEvent&)> observer) {
    accessibleEventObserver() = std::move(observer);
}

} // namespace vintrale::qt
