/*
 * Plays the desktop sound theme's bell through libcanberra, and falls back to Qt's beep when there
 * is no sound context or the play call fails. An installed test observer replaces the sound
 * entirely. One canberra context is created on the first beep and kept for the whole process.
 */
#include "qt/system/beep.h"

#include <QApplication>
#include <canberra.h>
#include <memory>

namespace vintrale::qt {

namespace {

std::function<void()>& installedObserver() {
    static std::function<void()> observer;
    return observer;
}

struct ContextDeleter {
    void operator()(ca_context* context) const { ca_context_destroy(context); }
};

// Sounds play asynchronously, so the context must outlive the call; one for the whole process.
ca_context* soundContext() {
    // Built once: if ca_context_create fails the pointer stays null for good, so every later beep
    // goes straight to QApplication::beep without trying again.
    static const std::unique_ptr<ca_context, ContextDeleter> context = [] {
        ca_context* created = nullptr;
        return std::unique_ptr<ca_context, ContextDeleter>(
            ca_context_create(&created) == CA_SUCCESS ? created : nullptr);
    }();
    return context.get();
}

} // namespace

void setBeepObserver(std::function<void()> observer) {
    installedObserver() = std::move(observer);
}

void beep() {
    if (installedObserver()) {
        installedObserver()();
        return;
    }
    ca_context* context = soundContext();
    const bool played =
        context != nullptr &&
        ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                        "Timed draw finished", nullptr) == CA_SUCCESS;
    if (!played) {
        QApplication::beep();
    }
}

} // namespace vintrale::qt
