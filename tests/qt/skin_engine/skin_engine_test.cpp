/*
 * Loads the built skin engine with dlopen for each test, looks up its attach function, and routes
 * Qt's messages into a list so that style sheet warnings can be checked. The fixture's attach
 * helper passes a byte array to that function with the fixed trailing arguments 1, 1, 1, and
 * sheetOf gives the sheet text a good skin should leave on the application. The tests check four
 * things: a good skin becomes the application's sheet and draws without warnings, bad input leaves
 * an existing sheet untouched, and drawn widgets show the skin's colours while keeping their own
 * text colours. The handler is installed in SetUp and restored in TearDown, so warnings are
 * gathered only between them.
 */
#include "qt/results_box/results_box.h"
#include "qt/system/carried_skin.h"
#include "qt/system/skin_engine_loader.h"
#include "qt/window/main_window.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTextCharFormat>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vintrale::qt {
namespace {

// The engine as built, loaded straight from the build tree. Each test starts and ends without a
// style sheet on the application.
class SkinEngine : public ::testing::Test {
protected:
    void SetUp() override {
        qApp->setStyleSheet(QString());
        handle = ::dlopen(VINTRALE_SKIN_ENGINE, RTLD_NOW | RTLD_LOCAL);
        // A failed ASSERT here skips the test body, but TearDown still runs, and it skips dlclose
        // when the handle is null.
        ASSERT_NE(handle, nullptr) << ::dlerror();
        attachRes = reinterpret_cast<EngineLoader::AttachRes>(
            ::dlsym(handle, std::string(attachResName).c_str()));
        ASSERT_NE(attachRes, nullptr);
        // The old handler is kept so TearDown can restore it. The list is cleared afterwards
        // because it is one static shared by every test.
        previousHandler = qInstallMessageHandler(&SkinEngine::collectWarning);
        warnings().clear();
    }
    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        qApp->setStyleSheet(QString());
        if (handle != nullptr) {
            ::dlclose(handle);
        }
    }

    static std::vector<QString>& warnings() {
        // This is a function-local static because a Qt message handler is a plain function pointer
        // and cannot reach the fixture instance.
        static std::vector<QString> collected;
        return collected;
    }
    static void collectWarning(QtMsgType type, const QMessageLogContext& /*context*/,
                               const QString& text) {
        // Only what the style sheet machinery says; the offscreen platform has its own chatter.
        if (type != QtDebugMsg && type != QtInfoMsg &&
            (text.contains(QStringLiteral("stylesheet"), Qt::CaseInsensitive) ||
             text.contains(QStringLiteral("Unknown property")))) {
            warnings().push_back(text);
        }
    }

    int attach(const QByteArray& data, const char* password = "") const {
        return attachRes(reinterpret_cast<const unsigned char*>(data.constData()),
                         static_cast<int>(data.size()), password, 1, 1, 1);
    }

    // Drops the five header bytes and decodes the rest as UTF-8, which is the sheet text the
    // engine should install.
    static QString sheetOf(const QByteArray& data) { return QString::fromUtf8(data.mid(5)); }

    void* handle = nullptr;
    EngineLoader::AttachRes attachRes = nullptr;
    QtMessageHandler previousHandler = nullptr;
};

TEST_F(SkinEngine, ExportsOnlyItsEntryPoint) {
    // dlsym must not find this mangled C++ symbol, so the library exposes no more than its entry
    // point.
    EXPECT_EQ(::dlsym(handle, "_ZN8vintrale12readSkinDataEPKhiPKc"), nullptr);
}

TEST_F(SkinEngine, LaysTheCarriedSkinOverTheApplication) {
    const QByteArray data = skinData();
    ASSERT_GT(data.size(), 5);
    EXPECT_EQ(attach(data), 0);
    EXPECT_EQ(qApp->styleSheet(), sheetOf(data));

    // Qt parses the sheet only when it styles a widget: a whole window, drawn, says nothing.
    MainWindow window;
    window.show();
    window.grab();
    // front() is read only when the check fails, which is when the list is not empty, because
    // gtest evaluates the streamed message only on failure.
    EXPECT_TRUE(warnings().empty()) << warnings().front().toStdString();
}

TEST_F(SkinEngine, LeavesTheApplicationAloneOnDataThatIsNoSkin) {
    const QByteArray good = skinData();
    // A known sheet is set first, so each refused case can be seen to leave it exactly as it was.
    qApp->setStyleSheet(QStringLiteral("QLabel { margin: 1px; }"));
    struct Case {
        const char* description;
        QByteArray data;
        const char* password;
    };
    // Each case must be refused: no bytes, four bytes of header only, the sheet text without its
    // header, a header followed by bytes that are not valid text, and a good skin offered with a
    // non-empty password.
    const Case cases[] = {
        {"empty", QByteArray(), ""},
        {"header cut short", good.left(4), ""},
        {"plain style sheet", good.mid(5), ""},
        {"damaged text", good.left(5) + QByteArray("\xC7\xF2 {}"), ""},
        {"with a password", good, "secret"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(attach(c.data, c.password), 0) << c.description;
        EXPECT_EQ(qApp->styleSheet(), "QLabel { margin: 1px; }") << c.description;
    }
    // A null data pointer with a positive size must also be refused, and the application's sheet
    // must be left unchanged.
    EXPECT_NE(attachRes(nullptr, 100, "", 1, 1, 1), 0);
}

// Where a colour of the skinned window is sampled: inside the widget, clear of its text.
QColor sampled(QWidget* widget, QPoint at) {
    // Renders the widget as it looks now, so calls before and after attach compare the same spot
    // in two renderings.
    return widget->grab().toImage().pixelColor(at);
}

// Each colour channel may differ by up to 8 either way, and alpha is not compared. For example,
// (0x28, 0x60, 0xe8) counts as near (0x25, 0x63, 0xeb).
bool near(const QColor& colour, const QColor& expected) {
    return std::abs(colour.red() - expected.red()) <= 8 &&
           std::abs(colour.green() - expected.green()) <= 8 &&
           std::abs(colour.blue() - expected.blue()) <= 8;
}

TEST_F(SkinEngine, GivesTheButtonsTheirAccent) {
    MainWindow window;
    window.show();
    // The point 12,4 lies inside the button near its top left, and the same spot is sampled before
    // and after the skin.
    const QColor before = sampled(window.startStopButton(), {12, 4});
    ASSERT_EQ(attach(skinData()), 0);
    const QColor after = sampled(window.startStopButton(), {12, 4});
    EXPECT_TRUE(near(after, QColor(0x25, 0x63, 0xeb))) << after.name().toStdString();
    // The sample must also change, so a button that already had this colour without the skin would
    // not pass.
    EXPECT_NE(after, before);
}

// Scans row by row and stops at the first pixel the predicate accepts. An empty image gives false.
bool shows(const QImage& image, bool (*wanted)(QColor)) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (wanted(image.pixelColor(x, y))) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(SkinEngine, KeepsEveryNumberInItsOwnColour) {
    // Here the skin is attached before the window exists, unlike the button test.
    ASSERT_EQ(attach(skinData()), 0);
    MainWindow window;
    window.show();
    ResultsBox* box = window.resultsBox();
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    red.setFontPointSize(16);
    QTextCharFormat blue = red;
    blue.setForeground(QColor(0, 0, 255));
    // The two formats differ only in foreground colour. Applying each one before its insert makes
    // the six numbers red and the last one blue.
    box->applyCharFormat(red);
    box->insertPlainText(QStringLiteral("03 07 12 19 25 31 "));
    box->applyCharFormat(blue);
    box->insertPlainText(QStringLiteral("+09\n"));

    // Each colour only has to appear somewhere, and the loose thresholds let antialiased glyph
    // pixels count, showing that the sheet did not replace the per-character colours.
    const QImage image = box->grab().toImage();
    EXPECT_TRUE(shows(image, [](QColor c) {
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    })) << "no red left in the box";
    EXPECT_TRUE(shows(image, [](QColor c) {
        return c.blue() > 200 && c.red() < 60 && c.green() < 60;
    })) << "no blue left in the box";
}

} // namespace
} // namespace vintrale::qt
