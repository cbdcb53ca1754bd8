/*
 * Watches GNOME's accessibility high-contrast key through GSettings. The constructor first checks
 * that the schema and the key exist, then connects a change handler that passes the new boolean to
 * the caller's callback. Watch keeps the callback, the settings object and the handler id behind a
 * pointer, and that address is the signal's user data. When the schema or the key is missing
 * nothing is connected, and isHigh answers false.
 */
#include "qt/system/desktop_contrast.h"

#include <gio/gio.h>

namespace vintrale::qt {

namespace {

constexpr const char* schemaId = "org.gnome.desktop.a11y.interface";
constexpr const char* key = "high-contrast";

} // namespace

struct DesktopContrast::Watch {
    std::function<void(bool)> changed;
    GSettings* settings = nullptr;
    gulong handler = 0;

    static void onChanged(GSettings* settings, const gchar* /*key*/, gpointer self) {
        auto* watch = static_cast<Watch*>(self);
        watch->changed(g_settings_get_boolean(settings, key) != FALSE);
    }
};

DesktopContrast::DesktopContrast(std::function<void(bool high)> changed)
    : watch_(std::make_unique<Watch>()) {
    watch_->changed = std::move(changed);
    // Looked up first: GSettings ends the program when asked for a schema it does not know.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source != nullptr ? g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
    // With no schema, settings stays null: isHigh answers false and changed is never called.
    if (schema == nullptr) {
        return;
    }
    if (g_settings_schema_has_key(schema, key) != FALSE) {
        watch_->settings = g_settings_new_full(schema, nullptr, nullptr);
        // Change notices come from GLib's main context, which Qt's event loop runs on Linux.
        watch_->handler =
            g_signal_connect_data(watch_->settings, "changed::high-contrast",
                                  reinterpret_cast<GCallback>(&Watch::onChanged), watch_.get(),
                                  nullptr, static_cast<GConnectFlags>(0));
    }
    g_settings_schema_unref(schema);
}

DesktopContrast::~DesktopContrast() {
    // Disconnecting before the unref means onChanged can no longer reach a Watch that is being
    // destroyed.
    if (watch_->settings != nullptr) {
        g_signal_handler_disconnect(watch_->settings, watch_->handler);
        g_object_unref(watch_->settings);
    }
}

bool DesktopContrast::isHigh() const {
    return watch_->settings != nullptr && g_settings_get_boolean(watch_->settings, key) != FALSE;
}

} // namespace vintrale::qt
