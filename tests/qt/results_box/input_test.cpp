/*
 * Checks that the results box edits, selects, copies and keeps character formats the way an
 * ordinary edit box does. Each test works on the box of a fresh fixture. It drives the box either
 * through scripted key steps built with typed and key and run by play, or through direct calls
 * such as applyCharFormat and setSelection. Results are read back as plain text, selected text and
 * the foreground colour at a position, so each expectation names exactly which characters changed.
 */
#include "results_box_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCharFormat>
#include <vector>

namespace vintrale::qt {
namespace {

using ResultsBoxEditing = ResultsBoxFixture;

// A format carrying only a foreground colour, so two of them compare equal exactly when their
// colours do.
QTextCharFormat coloured(Qt::GlobalColor colour) {
    QTextCharFormat format;
    format.setForeground(QColor(colour));
    return format;
}

TEST_F(ResultsBoxEditing, KeysEditAndSelectAsInAnyEditBox) {
    struct Case {
        const char* what;
        std::vector<KeyStep> steps;
        const char* text;
        const char* selected;
    };
    // Two worked examples. From the end of "01 02 +07", Ctrl+Left stops before "07" rather than at
    // the plus sign, and after Home, Ctrl+Right stops before "02", giving "01 >02 +<07". For Up,
    // the caret at column 2 of "de" lands between b and c of "abc".
    const Case cases[] = {
        {"typing and Enter", {typed("ab"), key(Qt::Key_Return), typed("c")}, "ab\nc", ""},
        {"Backspace",
         {typed("abc"), key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Backspace)},
         "bc",
         ""},
        {"Delete", {typed("abc"), key(Qt::Key_Home), key(Qt::Key_Delete)}, "bc", ""},
        {"Backspace at the start",
         {typed("ab"), key(Qt::Key_Home), key(Qt::Key_Backspace)},
         "ab",
         ""},
        {"Delete at the end", {typed("ab"), key(Qt::Key_Delete)}, "ab", ""},
        {"Backspace joins lines",
         {typed("ab"), key(Qt::Key_Return), typed("c"), key(Qt::Key_Home), key(Qt::Key_Backspace)},
         "abc",
         ""},
        {"Shift selects",
         {typed("abcd"), key(Qt::Key_Left, Qt::ShiftModifier),
          key(Qt::Key_Left, Qt::ShiftModifier)},
         "abcd",
         "cd"},
        {"typing replaces the selection",
         {typed("abcd"), key(Qt::Key_Left, Qt::ShiftModifier), typed("x")},
         "abcx",
         ""},
        {"Up keeps the column",
         {typed("abc"), key(Qt::Key_Return), typed("de"), key(Qt::Key_Up), typed("x")},
         "abxc\nde",
         ""},
        {"Down past the last line goes to the end",
         {typed("ab"), key(Qt::Key_Home), key(Qt::Key_Down), typed("x")},
         "abx",
         ""},
        {"Ctrl+A selects everything",
         {typed("ab"), key(Qt::Key_Return), typed("c"), key(Qt::Key_A, Qt::ControlModifier)},
         "ab\nc",
         "ab\nc"},
        {"Ctrl+A then Backspace empties",
         {typed("abc"), key(Qt::Key_A, Qt::ControlModifier), key(Qt::Key_Backspace)},
         "",
         ""},
        {"Ctrl+Home and Ctrl+End",
         {typed("ab"), key(Qt::Key_Return), typed("cd"), key(Qt::Key_Home, Qt::ControlModifier),
          typed("<"), key(Qt::Key_End, Qt::ControlModifier), typed(">")},
         "<ab\ncd>",
         ""},
        {"Shift+Ctrl+Home selects to the start",
         {typed("ab"), key(Qt::Key_Return), typed("cd"),
          key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier)},
         "ab\ncd",
         "ab\ncd"},
        {"a plain Left leaves a selection at its start",
         {typed("abcd"), key(Qt::Key_Left, Qt::ShiftModifier), key(Qt::Key_Left, Qt::ShiftModifier),
          key(Qt::Key_Left), typed("x")},
         "abxcd",
         ""},
        {"Ctrl+Left and Ctrl+Right go by words",
         {typed("01 02 +07"), key(Qt::Key_Left, Qt::ControlModifier), typed("<"), key(Qt::Key_Home),
          key(Qt::Key_Right, Qt::ControlModifier), typed(">")},
         "01 >02 +<07",
         ""},
        {"with Shift they select by words",
         {typed("01 02 +07"), key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier),
          key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier)},
         "01 02 +07",
         "02 +07"},
        {"Ctrl+Z changes nothing", {typed("ab"), key(Qt::Key_Z, Qt::ControlModifier)}, "ab", ""},
    };
    for (const Case& c : cases) {
        // Every case in the table shares one box, so it is emptied first; without this each script
        // would type onto the text left by the one before.
        box().clear();
        play(box(), c.steps);
        EXPECT_EQ(box().toPlainText(), QString::fromUtf8(c.text)) << c.what;
        // An empty expected selection means nothing is selected after the last step.
        EXPECT_EQ(box().selectedText(), QString::fromUtf8(c.selected)) << c.what;
    }
}

TEST_F(ResultsBoxEditing, CopyCutAndPasteGoThroughTheClipboard) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // The text is set with a CR LF break; both the copied text and the content come back with a
    // lone newline.
    box().setPlainText(QStringLiteral("05 06\r\n07 08"));
    play(box(), {key(Qt::Key_A, Qt::ControlModifier), key(Qt::Key_C, Qt::ControlModifier)});
    EXPECT_EQ(clipboard.text(), QStringLiteral("05 06\n07 08"));
    EXPECT_EQ(box().toPlainText(), QStringLiteral("05 06\n07 08"));

    // Ctrl+End then two Shift+Left select the last two characters, "08", which Ctrl+X moves to the
    // clipboard.
    play(box(), {key(Qt::Key_End, Qt::ControlModifier), key(Qt::Key_Left, Qt::ShiftModifier),
                 key(Qt::Key_Left, Qt::ShiftModifier), key(Qt::Key_X, Qt::ControlModifier)});
    EXPECT_EQ(clipboard.text(), QStringLiteral("08"));
    EXPECT_EQ(box().toPlainText(), QStringLiteral("05 06\n07 "));

    // Pasting at the very start puts the cut "08" in front of "05", with no break between them.
    play(box(), {key(Qt::Key_Home, Qt::ControlModifier), key(Qt::Key_V, Qt::ControlModifier)});
    EXPECT_EQ(box().toPlainText(), QStringLiteral("0805 06\n07 "));

    // Nothing selected: copy leaves the clipboard alone.
    clipboard.setText(QStringLiteral("kept"));
    play(box(), {key(Qt::Key_C, Qt::ControlModifier)});
    EXPECT_EQ(clipboard.text(), QStringLiteral("kept"));
}

// Typed text takes the format at the insertion point: the one applied there last, else that of
// the character before it.
TEST_F(ResultsBoxEditing, TypedTextTakesTheInsertionPointsFormat) {
    const QColor red(Qt::red);
    const QColor blue(Qt::blue);
    box().applyCharFormat(coloured(Qt::red));
    box().insertPlainText(u"05 ");
    box().applyCharFormat(coloured(Qt::blue));
    box().insertPlainText(u"+08");
    // The caret sits after the blue "+08", so the typed 9 takes blue from the character before it.
    QTest::keyClicks(&box(), QStringLiteral("9"));
    EXPECT_EQ(box().charFormatAt(3).foreground().color(), blue);
    EXPECT_EQ(box().charFormatAt(6).foreground().color(), blue);

    // Home then Right puts the caret after the red first character, so the x typed next comes out
    // red, though blue was the format applied last.
    QTest::keyClick(&box(), Qt::Key_Home);
    QTest::keyClick(&box(), Qt::Key_Right);
    QTest::keyClicks(&box(), QStringLiteral("x"));
    EXPECT_EQ(box().toPlainText(), QStringLiteral("0x5 +089"));
    EXPECT_EQ(box().charFormatAt(1).foreground().color(), red);

    // A format applied to a selection changes those characters only.
    box().setSelection(4, 8);
    box().applyCharFormat(coloured(Qt::red));
    EXPECT_EQ(box().charFormatAt(3).foreground().color(), red);
    EXPECT_EQ(box().charFormatAt(4).foreground().color(), red);
    EXPECT_EQ(box().charFormatAt(7).foreground().color(), red);
    // Positions 0 to 3 were already red, so recolouring "+089" leaves one red run over the whole
    // text: adjacent runs of one format are merged.
    EXPECT_EQ(box().content().runs().size(), 1u);
}

TEST_F(ResultsBoxEditing, ReadOnlyRefusesTypingButStillSelectsAndCopies) {
    box().setPlainText(QStringLiteral("05 06"));
    box().setReadOnly(true);
    // Every step that would change the text (typing, Return, Backspace, cut, paste) is refused,
    // while Ctrl+A still selects.
    play(box(), {typed("x"), key(Qt::Key_Return), key(Qt::Key_Backspace),
                 key(Qt::Key_A, Qt::ControlModifier), key(Qt::Key_X, Qt::ControlModifier),
                 key(Qt::Key_V, Qt::ControlModifier)});
    EXPECT_EQ(box().toPlainText(), QStringLiteral("05 06"));
    // The selection made by Ctrl+A survives the refused cut and paste.
    EXPECT_EQ(box().selectedText(), QStringLiteral("05 06"));
}

} // namespace
} // namespace vintrale::qt
