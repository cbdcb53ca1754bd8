#include "qt/app/qt_start_settings.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <optional>

namespace vintrale::qt {
namespace {

constexpr const char* noSharedImages = "QT_XCB_NO_MITSHM";

std::optional<QByteArray> variable() {
    if (!qEnvironmentVariableIsSet(noSharedImages)) {
        return std::nullopt;
    }
    return qgetenv(noSharedImages);
}

void setVariable(const std::optional<QByteArray>& value) {
    if (value) {
        qputenv(noSharedImages, *value);
    } else {
        qunsetenv(noSharedImages);
    }
}

// Qt reads the setting while the application is made; afterwards nothing the program starts
// may inherit it, and what the user set is never changed.
TEST(QtStartSettings, HoldWhileQtStartsAndLeaveTheUsersOwnAlone) {
    struct Case {
        std::optional<QByteArray> before;
        std::optional<QByteArray> whileStarting;
    };
    const Case cases[] = {
        {std::nullopt, QByteArray("1")},
        {QByteArray("0"), QByteArray("0")},
        {QByteArray(""), QByteArray("")},
    };
    const std::optional<QByteArray> outside = variable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before ? c.before->constData() : "(not set)");
        setVariable(c.before);
        {
            QtStartSettings settings;
            EXPECT_EQ(variable(), c.whileStarting);
            settings.restore();
            EXPECT_EQ(variable(), c.before);
            settings.restore(); // twice, then the destructor: still the user's
        }
        EXPECT_EQ(variable(), c.before);
    }
    setVariable(outside);
}

// A start that ends early (an exception while Qt starts) still takes the setting away.
TEST(QtStartSettings, GoneWithTheObject) {
    const std::optional<QByteArray> outside = variable();
    qunsetenv(noSharedImages);
    { QtStartSettings settings; }
    EXPECT_FALSE(qEnvironmentVariableIsSet(noSharedImages));
    setVariable(outside);
}

} // namespace
} // namespace vintrale::qt
