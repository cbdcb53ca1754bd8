/*
 * Sets QT_XCB_NO_MITSHM to 1 only when unset, so restore removes only a value set here.
 */
#include "qt/app/qt_start_settings.h"

#include <QByteArray>
#include <QtGlobal>

namespace vintrale::qt {

namespace {

constexpr const char* noSharedImages = "QT_XCB_NO_MITSHM";

} // namespace

QtStartSettings::QtStartSettings() {
    if (!qEnvironmentVariableIsSet(noSharedImages)) {
        qputenv(noSharedImages, QByteArrayLiteral("1"));
        setHere_ = true;
    }
}

QtStartSettings::~QtStartSettings() {
    restore();
}

void QtStartSettings::restore() {
    if (setHere_) {
        qunsetenv(noSharedImages);
        // Cleared, so the destructor's call after an explicit restore does nothing.
        setHere_ = false;
    }
}

} // namespace vintrale::qt
