#include "common/skin_format/skin_format.h"
#include "qt/results_box/results_box.h"
#include "qt/system/carried_skin.h"
#include "tests/support/loaded_window.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// GLib names a member "signals", which Qt's keyword of that name would replace.
#undef signals
#include <gio/gio.h>

namespace vintrale::qt {
namespace {

QString carriedSkinSheet() {
    const QByteArray data = skinData();
    const SkinSheet skin = readSkinData(reinterpret_cast<const unsigned char*>(data.constData()),
                                        static_cast<int>(data.size()), "");
    return QString::fromUtf8(skin.styleSheet.data(),
                             static_cast<qsizetype>(skin.styleSheet.size()));
}

// Turns the desktop's high-contrast switch, as GNOME's settings do, in the test's own settings.
void setDesktopHighContrast(bool on) {
    GSettings* settings = g_settings_new("org.gnome.desktop.a11y.interface");
    g_settings_set_boolean(settings, "high-contrast", on ? TRUE : FALSE);
    g_object_unref(settings);
}

// How many pixels of the picture are near a colour.
int pixelsNear(const QImage& picture, const QColor& colour) {
    int near = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            near += std::abs(pixel.red() - colour.red()) +
                                std::abs(pixel.green() - colour.green()) +
                                std::abs(pixel.blue() - colour.blue()) <
                            24
                        ? 1
                        : 0;
        }
    }
    return near;
}

// The program with the skin's style sheet laid over the application, as after its start-up, and
// a run going on: the desktop's switch is turned while the box is refreshed.
class HighContrast : public LoadedWindow {
protected:
    void SetUp() override {
        setDesktopHighContrast(false);
        LoadedWindow::SetUp();
        qApp->setStyleSheet(carriedSkinSheet());
        control<QLineEdit>("编辑框2")->setText("3");
        window().show();
        program.runControl().onStartStopClicked();
    }
    void TearDown() override {
        program.runControl().becomeIdle();
        setDesktopHighContrast(false);
        QTRY_VERIFY(!window().isHighContrast());
        qApp->setStyleSheet(QString());
    }

    ResultsBox& box() { return *control<ResultsBox>("超级编辑框1"); }
    // The box as drawn after the next refresh of the run.
    QImage boxAfterARefresh() {
        const QString before = box().toPlainText();
        EXPECT_TRUE(QTest::qWaitFor([&] { return box().toPlainText() != before; }));
        return box().viewport()->grab().toImage();
    }
};

TEST_F(HighContrast, TheDesktopsPaletteTakesOverAtOnceAndGivesWayAgain) {
    const QString skin = qApp->styleSheet();
    ASSERT_FALSE(skin.isEmpty());
    const QPalette desktop = QApplication::palette();
    auto* count = control<QLineEdit>("编辑框2");
    auto* label = control<QLabel>("标签1");
    const QPalette ownEdit = count->palette();
    const QPalette ownLabel = label->palette();
    ASSERT_EQ(ownEdit.color(QPalette::Base), QColor(Qt::white));

    struct Step {
        const char* what;
        bool on;
    };
    for (const Step& step : {Step{"switched on during a run", true},
                             Step{"switched off during a run", false}, Step{"on again", true}}) {
        SCOPED_TRACE(step.what);
        setDesktopHighContrast(step.on);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().isHighContrast() == step.on; }));
        const QImage drawn = boxAfterARefresh();
        const int red = pixelsNear(drawn, QColor(255, 0, 0));
        const int blue = pixelsNear(drawn, QColor(0, 0, 255));
        if (step.on) {
            EXPECT_EQ(qApp->styleSheet(), QString());
            EXPECT_EQ(count->palette().color(QPalette::Base), desktop.color(QPalette::Base));
            EXPECT_EQ(count->palette().color(QPalette::Text), desktop.color(QPalette::Text));
            EXPECT_EQ(label->palette().color(QPalette::WindowText),
                      desktop.color(QPalette::WindowText));
            // The numbers in the desktop's text and link inks, told apart; none left in red.
            EXPECT_EQ(red, 0);
            EXPECT_GT(pixelsNear(drawn, desktop.color(QPalette::Text)), 0);
            EXPECT_GT(pixelsNear(drawn, desktop.color(QPalette::Link)), 0);
        } else {
            EXPECT_EQ(qApp->styleSheet(), skin);
            EXPECT_EQ(count->palette(), ownEdit);
            EXPECT_EQ(label->palette(), ownLabel);
            EXPECT_GT(red, 0);
            EXPECT_GT(blue, 0);
        }
    }
}

} // namespace
} // namespace vintrale::qt
