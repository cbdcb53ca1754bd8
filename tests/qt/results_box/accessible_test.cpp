#include "results_box_fixture.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QWidget>

// What a screen reader learns of the window through Qt's accessibility interfaces.
namespace vintrale::qt {
namespace {

// The window as assistive technology queries it. (Offscreen, Qt raises no accessibility events;
// when the box announces what is an end-to-end matter, over the real bus.)
class Accessibility : public ResultsBoxFixture {
protected:
    QAccessibleInterface* boxInterface() { return QAccessible::queryAccessibleInterface(&box()); }
    QAccessibleTextInterface* boxText() { return boxInterface()->textInterface(); }

    // One refresh as the number draw writes it: the whole content replaced in one edit.
    void refresh(const QString& tickets) {
        box().beginEdit();
        box().setPlainText(QString());
        box().insertPlainText(tickets, box().formatIndex(QTextCharFormat()));
        box().endEdit();
        QCoreApplication::processEvents();
    }
};

TEST_F(Accessibility, EveryControlHasAChineseNameAndItsRole) {
    struct Case {
        const char* objectName;
        QAccessible::Role role;
        const char* name;
    };
    const Case cases[] = {
        {"超级编辑框1", QAccessible::EditableText, "选号结果"},
        {"编辑框2", QAccessible::EditableText, "注数"},
        {"编辑框1", QAccessible::EditableText, "定时秒数"},
        {"按钮1", QAccessible::Button, "开始选号"},
        {"按钮2", QAccessible::Button, "复制到剪辑板"},
        {"按钮3", QAccessible::Button, "逛“乐和彩”"},
        {"选择框1", QAccessible::CheckBox, "定时"},
        {"标签1", QAccessible::StaticText, "注数"},
        {"透明标签1", QAccessible::StaticText, "秒后停止"},
        {"分组框1", QAccessible::Grouping, "操作"},
        {"分组框2", QAccessible::Grouping, "注数"},
        {"分组框3", QAccessible::Grouping, "定时"},
    };
    for (const Case& c : cases) {
        auto* widget = window.findChild<QWidget*>(QString::fromUtf8(c.objectName));
        ASSERT_NE(widget, nullptr) << c.objectName;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << c.objectName;
        EXPECT_EQ(accessible->role(), c.role) << c.objectName;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.objectName;
    }
    QAccessibleInterface* accessibleWindow = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(accessibleWindow->role(), QAccessible::Window);
    EXPECT_EQ(accessibleWindow->text(QAccessible::Name), QStringLiteral("Vintrale"));
}

TEST_F(Accessibility, ResultsBoxOffersItsTextCaretAndSelection) {
    refresh(QStringLiteral("01 02 03 04 05 06 +07\n08 09 10 11 12 13 +14\n"));
    QAccessibleTextInterface* text = boxText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 44);
    EXPECT_EQ(text->text(0, text->characterCount()), box().toPlainText());
    EXPECT_EQ(text->text(22, 24), QStringLiteral("08"));
    EXPECT_EQ(boxInterface()->text(QAccessible::Value), box().toPlainText());
    // After a refresh the caret rests at the end, as the box shows it.
    EXPECT_EQ(text->cursorPosition(), 44);
    EXPECT_EQ(text->selectionCount(), 0);

    text->setSelection(0, 22, 24);
    EXPECT_EQ(box().selectedText(), QStringLiteral("08"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(22, 24));
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(3);
    EXPECT_EQ(box().cursorPosition(), 3);

    // The rectangle of a character and the character at a point agree, in screen coordinates.
    const QRect third = text->characterRect(3);
    ASSERT_TRUE(third.isValid());
    EXPECT_TRUE(box().rect().translated(box().mapToGlobal(QPoint(0, 0))).contains(third.center()));
    EXPECT_EQ(text->offsetAtPoint(third.center()), 3);
    EXPECT_FALSE(text->characterRect(44).isValid()); // past the last character

    // No attributes, and one run of them over the whole text: a screen reader reading a line
    // cuts it to the runs it is given, and an empty run at every offset lost each line's last
    // character ("+0" for "+07").
    for (const int offset : {0, 20, 21, 43}) {
        int runStart = -1;
        int runEnd = -1;
        EXPECT_EQ(text->attributes(offset, &runStart, &runEnd), QString()) << offset;
        EXPECT_EQ(std::make_pair(runStart, runEnd), std::make_pair(0, 44)) << offset;
    }
}

TEST_F(Accessibility, AssistiveTechnologyEditsWhereThePlayerMay) {
    refresh(QStringLiteral("ab\n"));
    QAccessibleEditableTextInterface* editable = boxInterface()->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(1, QStringLiteral("xy"));
    EXPECT_EQ(box().toPlainText(), QStringLiteral("axyb\n"));
    editable->replaceText(0, 3, QStringLiteral("Z"));
    EXPECT_EQ(box().toPlainText(), QStringLiteral("Zb\n"));
    editable->deleteText(0, 1);
    EXPECT_EQ(box().toPlainText(), QStringLiteral("b\n"));
    EXPECT_TRUE(boxInterface()->state().editable);

    box().setReadOnly(true);
    EXPECT_EQ(boxInterface()->editableTextInterface(), nullptr);
    EXPECT_TRUE(boxInterface()->state().readOnly);
}

} // namespace
} // namespace vintrale::qt
