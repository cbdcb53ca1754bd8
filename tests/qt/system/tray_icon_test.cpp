/*
 * Checks the icon files carried inside the program and the TrayIcon wrapper around
 * QSystemTrayIcon: showing, replacing and removing the icon, trimming its tip, refusing data that
 * is no icon file, and turning activations into TrayEvents. TrayIconTest routes the icon's events
 * into a ProgramEvents whose trayEvent callback records them in delivered, so each test reads what
 * a handler would receive. Activation tests swap the tray's clock for a counter they advance,
 * which decides whether two triggers pair into a double click, and events reach delivered only
 * once the event loop runs.
 */
#include "qt/system/carried_files.h"
#include "qt/system/tray_icon.h"

#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>
#include <vector>

namespace vintrale::qt {
namespace {

TEST(CarriedIcons, LoadFromTheProgramItself) {
    for (const char* path : {windowIconResource, trayIconResource}) {
        SCOPED_TRACE(path);
        const QByteArray data = carriedFile(QString::fromLatin1(path));
        // Both carried icons have the same byte size, and each must decode as an ICO to a 32 by 32
        // image with an alpha channel.
        EXPECT_EQ(data.size(), 4286);
        QImage image;
        ASSERT_TRUE(image.loadFromData(data, "ICO"));
        EXPECT_EQ(image.size(), QSize(32, 32));
        EXPECT_TRUE(image.hasAlphaChannel());
    }
    // trayIconData hands out the same bytes as the tray icon resource.
    EXPECT_EQ(trayIconData(), carriedFile(QString::fromLatin1(trayIconResource)));
    // An unknown resource path yields empty data rather than failing.
    EXPECT_TRUE(carriedFile(QStringLiteral(":/icons/none.ico")).isEmpty());
}

// An icon whose tray events are recorded as the program's events take them.
class TrayIconTest : public ::testing::Test {
protected:
    TrayIconTest() {
        // Replaced in AHandlerMayDropTheIconThatWasClicked; here every delivered event is only
        // recorded.
        events.trayEvent = [this](TrayEvent event) {
            delivered.push_back(event);
        };
        tray.raiseEventsThrough(&events);
    }

    TrayIcon tray;
    ProgramEvents events;
    std::vector<TrayEvent> delivered;
};

// No QSystemTrayIcon exists until setTrayIcon is called, and removing when nothing is shown
// changes nothing.
TEST_F(TrayIconTest, StartsWithoutIconAndRemovingNothingDoesNothing) {
    EXPECT_FALSE(tray.isShown());
    tray.removeTrayIcon();
    EXPECT_FALSE(tray.isShown());
    EXPECT_EQ(tray.systemTrayIcon(), nullptr);
    EXPECT_TRUE(tray.tip().isEmpty());
}

TEST_F(TrayIconTest, ShowsChangesInPlaceAndDrops) {
    tray.setTrayIcon(trayIconData(), QStringLiteral("Vintrale"));
    ASSERT_TRUE(tray.isShown());
    QSystemTrayIcon* first = tray.systemTrayIcon();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(tray.tip(), "Vintrale");
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->icon().availableSizes().contains(QSize(32, 32)));
    EXPECT_EQ(first->contextMenu(), nullptr); // the window pops its own menu
    // The icon's cache key identifies the QIcon, so a changed key after the second call proves a
    // new icon was set.
    const qint64 firstIcon = first->icon().cacheKey();

    // The same picture again is a new icon in the same entry.
    tray.setTrayIcon(trayIconData(), QStringLiteral("Vintrale-[00：00：07]"));
    // The second call reuses the same QSystemTrayIcon, so the entry in the notification area is
    // not recreated, only its picture and tip change.
    EXPECT_EQ(tray.systemTrayIcon(), first);
    EXPECT_EQ(tray.tip(), "Vintrale-[00：00：07]");
    EXPECT_NE(first->icon().cacheKey(), firstIcon);

    // Removing deletes the QSystemTrayIcon; the pointer taken above must not be used after this.
    tray.removeTrayIcon();
    EXPECT_FALSE(tray.isShown());
    EXPECT_EQ(tray.systemTrayIcon(), nullptr);
}

TEST_F(TrayIconTest, DataThatIsNoIconFileMeansNoIcon) {
    // A valid image that is not ICO, so the data must be checked as an icon file, not merely as
    // something Qt can decode.
    QImage png(32, 32, QImage::Format_ARGB32);
    png.fill(Qt::red);
    QByteArray pngData;
    {
        QBuffer buffer(&pngData);
        buffer.open(QIODevice::WriteOnly);
        png.save(&buffer, "PNG");
    }
    QByteArray cutShort = trayIconData();
    // Thirty bytes keep the start of a real icon file but cut off the rest, so a check of the
    // opening bytes alone would not reject it.
    cutShort.truncate(30);
    const QByteArray notIcons[] = {QByteArray(), QByteArray("not an icon"), pngData, cutShort};
    // Each kind of bad data is tried twice: with nothing shown, and over a shown icon, which it
    // must remove rather than leave the old picture in place.
    for (const QByteArray& data : notIcons) {
        tray.setTrayIcon(data, QStringLiteral("tip"));
        EXPECT_FALSE(tray.isShown()) << data.size() << " bytes";

        tray.setTrayIcon(trayIconData(), QStringLiteral("Vintrale"));
        ASSERT_TRUE(tray.isShown());
        tray.setTrayIcon(data, QStringLiteral("tip"));
        EXPECT_FALSE(tray.isShown()) << data.size() << " bytes, replacing a shown icon";
    }
}

// The tip keeps at most 62 UTF-8 bytes and cuts only between characters. 号 takes three bytes: 25
// of them are 75 bytes, and 20 fit in 60 because a 21st would make 63. After one 'a', 1 + 20 × 3 =
// 61 fits and 1 + 21 × 3 = 64 does not.
TEST_F(TrayIconTest, TipKeepsAtMost62BytesOfWholeCharacters) {
    struct TipCase {
        QString text;
        QString expected;
    };
    const TipCase cases[] = {
        {QString(), QString()},
        {QString(70, u'a'), QString(62, u'a')},
        {QString(25, u'号'), QString(20, u'号')}, // 60 of 75 bytes
        {QStringLiteral("a") + QString(21, u'号'), QStringLiteral("a") + QString(20, u'号')},
    };
    for (const TipCase& c : cases) {
        tray.setTrayIcon(trayIconData(), c.text);
        EXPECT_EQ(tray.tip(), c.expected) << c.text.toStdString();
    }
}

TEST_F(TrayIconTest, ActivationsBecomeTrayEventsFromTheEventLoop) {
    struct ActivationCase {
        QSystemTrayIcon::ActivationReason reason;
        std::vector<TrayEvent> expected;
    };
    const ActivationCase cases[] = {
        {QSystemTrayIcon::Trigger, {TrayEvent::leftClick}},
        {QSystemTrayIcon::DoubleClick, {TrayEvent::doubleClick}},
        {QSystemTrayIcon::Context, {TrayEvent::context}},
        {QSystemTrayIcon::MiddleClick, {}},
        {QSystemTrayIcon::Unknown, {}},
    };
    // The test's clock; it only moves when the loop below adds to it.
    std::int64_t now = 0;
    tray.setClockForTests([&now] { return now; });
    tray.setTrayIcon(trayIconData(), QStringLiteral("Vintrale"));
    for (const ActivationCase& c : cases) {
        now += 10'000; // far apart: no two of them pair up
        delivered.clear();
        // Emitting the signal directly stands in for a click in the notification area.
        emit tray.systemTrayIcon()->activated(c.reason);
        EXPECT_TRUE(delivered.empty()) << "not from inside the notification area's handling";
        // Delivery is queued, so only running the event loop lets the event through; middle click
        // and Unknown map to nothing.
        QCoreApplication::processEvents();
        EXPECT_EQ(delivered, c.expected) << c.reason;
    }
}

// Two triggers within the double-click interval deliver a leftClick for each, then a doubleClick
// after the second.
TEST_F(TrayIconTest, TwoQuickTriggersAlsoMakeADoubleClick) {
    std::int64_t now = 5'000;
    tray.setClockForTests([&now] { return now; });
    tray.setTrayIcon(trayIconData(), QStringLiteral("Vintrale"));
    emit tray.systemTrayIcon()->activated(QSystemTrayIcon::Trigger);
    // Half the interval apart, so the pair falls inside it.
    now += QApplication::doubleClickInterval() / 2;
    emit tray.systemTrayIcon()->activated(QSystemTrayIcon::Trigger);
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, (std::vector<TrayEvent>{TrayEvent::leftClick, TrayEvent::leftClick,
                                                 TrayEvent::doubleClick}));
}

// The handler removes the icon while its own activation is delivered; this holds because delivery
// comes from the event loop, outside the clicked icon's signal emission.
TEST_F(TrayIconTest, AHandlerMayDropTheIconThatWasClicked) {
    tray.setTrayIcon(trayIconData(), QStringLiteral("Vintrale"));
    events.trayEvent = [this](TrayEvent) {
        tray.removeTrayIcon();
    };
    emit tray.systemTrayIcon()->activated(QSystemTrayIcon::DoubleClick);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tray.isShown());
}

} // namespace
} // namespace vintrale::qt
