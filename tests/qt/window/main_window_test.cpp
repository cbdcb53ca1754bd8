/*
 * Checks the main window as the started program shows it: its caption, each control against the
 * declared table mainWindowControls, the hidden tray menu, its fixed frame, the tab cycle, Enter
 * with and without modifiers, Esc, edit boxes growing with a large font, the count box's typing
 * filter, and both ways of closing. StartedProgram adds nothing to LoadedWindow, whose window()
 * and control(name) reach the window and its children by object name. The close tests hook the
 * window's events: closeQuery decides whether a requested close goes ahead, destroying counts the
 * teardown, and closedForGood is the signal a finished destruction emits.
 */
#include "common/window/window_declaration.h"
#include "qt/results_box/results_box.h"
#include "qt/system/message_box.h"
#include "qt/system/utf8.h"
#include "tests/support/loaded_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vintrale::qt {
namespace {

// Only a name for the fixture: the loaded window as it stands after start-up.
class StartedProgram : public LoadedWindow {};

// What the created event writes is the handlers' test's; here, how the window shows it.
TEST_F(StartedProgram, StartsShownWithItsButtonReadyAndNoMenuEntry) {
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().caption(), "Vintrale");
    // The start-stop button already shows its run caption rather than its declared text.
    EXPECT_EQ(control<QPushButton>("按钮1")->text(), "开始算号");

    // Menu bars may exist as children, but none may show on the window.
    for (const QMenuBar* menuBar : window().findChildren<QMenuBar*>()) {
        EXPECT_FALSE(menuBar->isVisible());
    }
    // The tray menu's own action is hidden, so nothing on the window opens it.
    EXPECT_FALSE(window().trayMenu()->menuAction()->isVisible());
    // The items stay, to be popped up from the tray.
    ASSERT_EQ(window().trayMenu()->actions().size(), 2);
    EXPECT_EQ(window().trayMenu()->actions().at(0)->text(), "显示窗口");
    EXPECT_EQ(window().trayMenu()->actions().at(1)->text(), "退出程序");
    // The items themselves stay visible, so a popup from the tray lists both.
    EXPECT_TRUE(window().showWindowItem()->isVisible());
    EXPECT_TRUE(window().exitItem()->isVisible());
}

// The tray menu lives on without a bar to show it on, and comes back onto one when shown.
TEST_F(StartedProgram, TheTrayMenuOutlivesItsMenuBar) {
    // Counts visible bars among all QMenuBar children, including any still waiting for deletion.
    const auto visibleBars = [this] {
        int visible = 0;
        for (const QMenuBar* menuBar : window().findChildren<QMenuBar*>()) {
            visible += menuBar->isVisible() ? 1 : 0;
        }
        return visible;
    };
    // Two rounds show that hiding and showing repeat: the menu survives its first bar's removal
    // and moves onto a new one.
    for (int round = 0; round < 2; ++round) {
        window().setTrayMenuVisible(true);
        EXPECT_EQ(visibleBars(), 1);
        auto* menuBar = window().findChild<QMenuBar*>();
        ASSERT_NE(menuBar, nullptr);
        EXPECT_TRUE(menuBar->actions().contains(window().trayMenu()->menuAction()));

        window().setTrayMenuVisible(false);
        // Flushing deferred deletions destroys a bar scheduled for deletion now, so the count and
        // the menu's actions are checked after it is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(visibleBars(), 0);
        ASSERT_EQ(window().trayMenu()->actions().size(), 2);
        // The exit item is still the same action object, not a rebuilt one.
        EXPECT_EQ(window().trayMenu()->actions().at(1), window().exitItem());
    }
}

// Each control the handlers reach is the one declared for its part.
TEST_F(StartedProgram, EachRoleIsTheDeclaredControl) {
    // Each role accessor the handlers use, paired with the object name it must carry.
    const std::pair<QWidget*, const char*> roles[] = {
        {window().startStopButton(), "按钮1"}, {window().copyButton(), "按钮2"},
        {window().trendButton(), "按钮3"},     {window().secondsEdit(), "编辑框1"},
        {window().countEdit(), "编辑框2"},     {window().timedModeCheck(), "选择框1"},
        {window().countLabel(), "标签1"},      {window().resultsBox(), "超级编辑框1"},
    };
    for (const auto& [widget, name] : roles) {
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->objectName(), QString::fromUtf8(name));
    }
}

TEST_F(StartedProgram, TheFocusStartsOnTheCountLabel) {
    EXPECT_EQ(QApplication::focusWidget(), control<QLabel>("标签1"));
}

// Each declared control as a widget at its place and size in its parent, showing its text; the
// declaration's own values are the shared tests'.
TEST_F(StartedProgram, EveryControlStandsWhereDeclared) {
    for (const ControlDeclaration& declared : mainWindowControls) {
        const std::string name(declared.name);
        SCOPED_TRACE(name);
        // Timers have no widget; the churn timer is matched by its object name instead.
        if (declared.kind == ControlKind::timer) {
            EXPECT_EQ(window().churnTimer().objectName(), toQString(name));
            continue;
        }
        auto* widget = control<QWidget>(name.c_str());
        ASSERT_NE(widget, nullptr);
        // Geometry is relative to the parent widget, matching the declaration's place and size.
        EXPECT_EQ(widget->geometry(), QRect(declared.place.x, declared.place.y, declared.size.width,
                                            declared.size.height));
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(widget->isEnabled());
        // An empty parent name means the window itself.
        QWidget* parent = declared.parent.empty()
                              ? &window()
                              : control<QWidget>(std::string(declared.parent).c_str());
        EXPECT_EQ(widget->parentWidget(), parent);
        QString shown;
        // Picks the text source by widget type; QAbstractButton covers both push buttons and the
        // check box. A widget matching none leaves shown empty, so its declared text must be empty
        // too.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            shown = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            shown = label->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            shown = edit->text();
        } else if (auto* box = qobject_cast<ResultsBox*>(widget)) {
            shown = box->toPlainText();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            shown = group->title();
        }
        // 按钮1's declared text is replaced before the window is first shown.
        EXPECT_EQ(shown, declared.role == ControlRole::startStopButton ? QStringLiteral("开始算号")
                                                                       : toQString(declared.text));
    }
    EXPECT_FALSE(control<QCheckBox>("选择框1")->isChecked());
    EXPECT_EQ(control<QLineEdit>("编辑框2")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_TRUE(control<QLabel>("标签1")->autoFillBackground());
    EXPECT_FALSE(control<QLabel>("透明标签1")->autoFillBackground());
    EXPECT_FALSE(control<ResultsBox>("超级编辑框1")->isReadOnly());
}

TEST_F(StartedProgram, HasAFixedFrameOfTheDeclaredSizeWithoutMinimiseOrMaximise) {
    // The outer size, frame included, is what is declared; the client shrinks to make room.
    EXPECT_EQ(window().frameGeometry().size(), QSize(384, 303));
    // Equal minimum and maximum sizes pin the window, so it cannot be resized.
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    const Qt::WindowFlags flags = window().windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
}

TEST_F(StartedProgram, TabWalksTheCycleAndShiftTabWalksItBack) {
    // Focus starts on 标签1, so the first Tab reaches 编辑框2; the last entry repeats 编辑框2, showing the
    // cycle closes without passing through 标签1.
    const char* cycle[] = {"编辑框2",     "按钮1",   "按钮2",   "按钮3",
                           "超级编辑框1", "选择框1", "编辑框1", "编辑框2"};
    for (const char* name : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(name)) << name;
    }
    // Starts at index 6: from 编辑框2 at the cycle's end, seven Shift+Tab presses walk 编辑框1 back to
    // 编辑框2 at index 0.
    for (int i = static_cast<int>(std::size(cycle)) - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(cycle[i])) << cycle[i];
    }
}

// The label sits outside the cycle, and Shift+Tab from it leaves the focus where it is.
TEST_F(StartedProgram, ShiftTabOnTheLabelStaysThere) {
    QTest::keyClick(control<QLabel>("标签1"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), control<QLabel>("标签1"));
}

TEST_F(StartedProgram, EnterClicksTheFocusedButtonElseTheTrendButton) {
    QSignalSpy start(control<QPushButton>("按钮1"), &QPushButton::clicked);
    QSignalSpy trend(control<QPushButton>("按钮3"), &QPushButton::clicked);

    // None of these is a button, so each Enter clicks 按钮3 once: four clicks in all, and none on
    // 按钮1.
    const char* elsewhere[] = {"编辑框2", "编辑框1", "选择框1", "标签1"};
    for (const char* name : elsewhere) {
        control<QWidget>(name)->setFocus();
        QTest::keyClick(control<QWidget>(name), Qt::Key_Return);
    }
    EXPECT_EQ(trend.count(), static_cast<int>(std::size(elsewhere)));
    EXPECT_EQ(start.count(), 0);

    // With a button focused, Enter clicks that button and the trend count stays at four.
    control<QPushButton>("按钮1")->setFocus();
    QTest::keyClick(control<QPushButton>("按钮1"), Qt::Key_Return);
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(trend.count(), static_cast<int>(std::size(elsewhere)));
}

// Ctrl, Shift or Alt with Enter clicks nothing, whether a button or an edit box has the focus;
// the keypad's Enter alone is Enter.
TEST_F(StartedProgram, EnterWithAModifierClicksNothing) {
    const char* buttons[] = {"按钮1", "按钮2", "按钮3"};
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (const char* name : buttons) {
        clicks.push_back(
            std::make_unique<QSignalSpy>(control<QPushButton>(name), &QPushButton::clicked));
    }
    // Sums the clicks of all three buttons, so a click on any of them fails the check.
    const auto clickCount = [&clicks] {
        int count = 0;
        for (const auto& spy : clicks) {
            count += static_cast<int>(spy->count());
        }
        return count;
    };
    // Shift with the keypad flag is included, so the keypad flag does not exempt another modifier.
    const Qt::KeyboardModifiers held[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                          Qt::ControlModifier | Qt::ShiftModifier,
                                          Qt::ShiftModifier | Qt::KeypadModifier};
    const char* focused[] = {"按钮1", "按钮2", "按钮3", "编辑框2"};
    for (const char* name : focused) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // Four controls, two keys and five modifier sets: forty presses, none of which may
            // click.
            for (const Qt::KeyboardModifiers modifiers : held) {
                SCOPED_TRACE(::testing::Message()
                             << name << " key " << key << " modifiers " << modifiers.toInt());
                control<QWidget>(name)->setFocus();
                QTest::keyClick(control<QWidget>(name), key, modifiers);
                EXPECT_EQ(clickCount(), 0);
            }
        }
    }
    // The keypad's Enter on its own still clicks the focused button.
    control<QPushButton>("按钮2")->setFocus();
    // The keypad flag alone is no modifier here, so this Enter clicks the focused button.
    QTest::keyClick(control<QPushButton>("按钮2"), Qt::Key_Enter, Qt::KeypadModifier);
    // clicks[1] is 按钮2's spy, in the order of the buttons array.
    EXPECT_EQ(clicks[1]->count(), 1);
    EXPECT_EQ(clickCount(), 1);
}

// With a large font an edit box grows to a line of it between the frame's two edges, from its
// declared top down into its group box; back at the default font it stands as declared again.
TEST_F(StartedProgram, EditBoxesAreTallEnoughForTheirFont) {
    QFont large = window().font();
    // Thirty pixels is well above the default, so each edit must outgrow its declared height.
    large.setPixelSize(30);
    window().setFont(large);
    for (const ControlDeclaration& declared : mainWindowControls) {
        if (declared.kind != ControlKind::lineEdit) {
            continue;
        }
        SCOPED_TRACE(std::string(declared.name));
        auto* edit = control<QLineEdit>(std::string(declared.name).c_str());
        // The style's frame width is the edge drawn above and below the text line.
        const int edge = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        EXPECT_GE(edit->height(), QFontMetrics(edit->font()).height() + 2 * edge);
        EXPECT_GT(edit->height(), declared.size.height);
        EXPECT_EQ(edit->x(), declared.place.x);
        EXPECT_EQ(edit->width(), declared.size.width);
        EXPECT_LE(edit->y(), declared.place.y);
        // The bottom must stay inside the parent, unless the edit was pushed up to its parent's
        // top.
        EXPECT_TRUE(edit->geometry().bottom() < edit->parentWidget()->height() || edit->y() == 0);
    }
    // QFont() returns the window to the default font, after which both edits stand 20 pixels tall
    // again.
    window().setFont(QFont());
    for (const char* name : {"编辑框1", "编辑框2"}) {
        EXPECT_EQ(control<QLineEdit>(name)->height(), 20) << name;
    }
}

// The results box takes Enter itself as a new line, so the default trend button is not clicked.
TEST_F(StartedProgram, EnterInTheResultsBoxAddsALine) {
    QSignalSpy trend(control<QPushButton>("按钮3"), &QPushButton::clicked);
    auto* box = control<ResultsBox>("超级编辑框1");
    box->setFocus();
    QTest::keyClicks(box, "ab");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "c");
    EXPECT_EQ(box->toPlainText(), "ab\nc");
    EXPECT_EQ(trend.count(), 0);
}

TEST_F(StartedProgram, EscAsksToCloseFromAnyControl) {
    int asked = 0;
    window().events().closeQuery = [&asked] {
        ++asked;
        return false; // refuse, so the window stays for the next key
    };
    // Esc reaches closeQuery from each of these controls, once per press.
    const char* focusable[] = {"编辑框2", "按钮1", "超级编辑框1", "选择框1", "编辑框1", "标签1"};
    for (const char* name : focusable) {
        control<QWidget>(name)->setFocus();
        QTest::keyClick(control<QWidget>(name), Qt::Key_Escape);
    }
    EXPECT_EQ(asked, static_cast<int>(std::size(focusable)));
    // closeQuery refused each time, so the window stays shown and not destroyed.
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().isClosedForGood());
}

TEST_F(StartedProgram, AnAcceptedCloseDestroysTheWindowOnce) {
    int destroying = 0;
    window().events().destroying = [&destroying] {
        ++destroying;
    };
    QSignalSpy destroyed(&window(), &MainWindow::closedForGood);
    window().events().closeQuery = [] {
        return true;
    };
    // An accepted close reports true, hides the window and destroys it, calling destroying and
    // emitting closedForGood once each.
    EXPECT_TRUE(window().requestClose());
    EXPECT_TRUE(window().isClosedForGood());
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(destroying, 1);
    EXPECT_EQ(destroyed.count(), 1);
}

TEST_F(StartedProgram, QueuedDestructionWaitsForTheEventLoopAndAsksNothing) {
    int asked = 0;
    window().events().closeQuery = [&asked] {
        ++asked;
        return false;
    };
    QSignalSpy destroyed(&window(), &MainWindow::closedForGood);
    // Destruction is only posted here, so nothing is destroyed until the event loop runs.
    window().destroyQueued();
    EXPECT_FALSE(window().isClosedForGood());
    // wait runs the event loop for up to a second until the signal comes; closeQuery is never
    // consulted on this path.
    EXPECT_TRUE(destroyed.wait(1000));
    EXPECT_TRUE(window().isClosedForGood());
    EXPECT_EQ(asked, 0);
}

TEST_F(StartedProgram, TheCountBoxTakesOnlyTypedDigitsAndMinusButAnyPaste) {
    auto* count = control<QLineEdit>("编辑框2");
    count->setFocus();
    count->clear();
    // Typed keys are filtered: of "1a.+-2" only 1, - and 2 are kept.
    QTest::keyClicks(count, "1a.+-2");
    EXPECT_EQ(count->text(), "1-2");
    QTest::keyClick(count, Qt::Key_Backspace);
    EXPECT_EQ(count->text(), "1-");
    // A character beyond the Basic Multilingual Plane is typed as one, and is no digit either.
    QKeyEvent beyond(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\U0001F600"));
    QApplication::sendEvent(count, &beyond);
    // The text is unchanged, so neither half of the character's surrogate pair was inserted.
    EXPECT_EQ(count->text(), "1-");

    // A paste bypasses the typing filter, so letters get in.
    QApplication::clipboard()->setText("abc");
    count->clear();
    QTest::keyClick(count, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(count->text(), "abc");

    // The seconds box has no such filter and keeps every typed character.
    auto* seconds = control<QLineEdit>("编辑框1");
    seconds->setFocus();
    QTest::keyClicks(seconds, "a.+-3");
    EXPECT_EQ(seconds->text(), "a.+-3");
}

} // namespace
} // namespace vintrale::qt
