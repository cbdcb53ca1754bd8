#include "qt/results_box/results_box.h"
#include "qt/system/message_box.h"
#include "qt/system/tray_icon.h"
#include "tests/support/loaded_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace vintrale::qt {
namespace {

// Counts the presses that reach a widget, before the widget or its filters see them.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            ++presses;
        }
        return false;
    }
};

class WindowInput : public LoadedWindow {};

// A point of 选择框1 beside its box and text, where Qt's own check box does not answer.
QPoint blankPartOf(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect answering =
        box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    return {(answering.right() + box->width()) / 2, box->height() / 2};
}

// What lies beneath a control must never see a press on it: the group boxes and the background
// move the window.
TEST_F(WindowInput, PressesOnControlsStayWithThem) {
    auto* check = control<QCheckBox>("选择框1");
    auto* results = control<ResultsBox>("超级编辑框1");
    ASSERT_LT(blankPartOf(check).x(), check->width());
    ASSERT_GT(results->frameWidth(), 0);
    struct Case {
        const char* name;
        QPoint point; // in the control; (-1, -1) for its middle
    };
    const Case cases[] = {
        {"选择框1", blankPartOf(check)}, {"超级编辑框1", {0, results->height() / 2}}, // its rim
        {"编辑框1", {-1, -1}},           {"编辑框2", {-1, -1}},
        {"透明标签1", {-1, -1}},         {"按钮2", {-1, -1}},
    };
    std::vector<std::unique_ptr<PressCounter>> beneath;
    for (QWidget* widget : {static_cast<QWidget*>(&window()), control<QWidget>("分组框1"),
                            control<QWidget>("分组框2"), control<QWidget>("分组框3")}) {
        beneath.push_back(std::make_unique<PressCounter>());
        widget->installEventFilter(beneath.back().get());
    }
    for (const Case& c : cases) {
        auto* widget = control<QWidget>(c.name);
        const QPoint point = c.point.x() < 0 ? widget->rect().center() : c.point;
        QTest::mouseClick(widget, Qt::LeftButton, {}, point);
        for (const auto& counter : beneath) {
            EXPECT_EQ(counter->presses, 0) << c.name;
        }
    }
}

TEST_F(WindowInput, APressAnywhereOnTheCheckBoxTogglesIt) {
    auto* check = control<QCheckBox>("选择框1");
    for (const QPoint point : {blankPartOf(check), QPoint(2, check->height() / 2)}) {
        const bool before = check->isChecked();
        QTest::mouseClick(check, Qt::LeftButton, {}, point);
        EXPECT_NE(check->isChecked(), before) << point.x();
    }
}

// A press on 标签1 moves the window; the player who then types expects the keys where they went
// before.
TEST_F(WindowInput, APressOnTheCountLabelLeavesTheFocusWhereItWas) {
    auto* count = control<QLineEdit>("编辑框2");
    count->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), count);
    QTest::mouseClick(control<QLabel>("标签1"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), count);
}

TEST_F(WindowInput, ALongPasteStaysWhole) {
    const QString pasted(100000, QLatin1Char('7'));
    QApplication::clipboard()->setText(pasted);
    for (const char* name : {"编辑框2", "编辑框1"}) {
        auto* edit = control<QLineEdit>(name);
        edit->clear();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text().size(), pasted.size()) << name;
    }
}

// An input method hands over whole strings; the count box keeps only digits and "-" of them.
TEST_F(WindowInput, TheCountBoxFiltersWhatAnInputMethodCommits) {
    auto* count = control<QLineEdit>("编辑框2");
    count->setFocus();
    count->clear();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1a２-.3"));
    QApplication::sendEvent(count, &commit);
    EXPECT_EQ(count->text(), QStringLiteral("1-3"));
}

TEST_F(WindowInput, TheWindowShowsItsOwnIconNotTheTrayIcon) {
    const auto image = [](const QIcon& icon) {
        return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage shown = image(window().windowIcon());
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, image(QIcon(QStringLiteral(":/icons/window.ico"))));
    const QImage tray = QImage::fromData(trayIconData()).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(tray.isNull());
    EXPECT_NE(shown, tray.scaled(shown.size()));
}

} // namespace
} // namespace vintrale::qt
