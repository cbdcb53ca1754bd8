// The results box's answers to the keyboard, the mouse and input methods.

#include "qt/results_box/input.h"

#include "qt/results_box/results_box.h"
#include "qt/results_box/view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace vintrale::qt {

// Keeps references only, so the box, model, caret, editor and view must outlive this object.
ResultsBoxInput::ResultsBoxInput(ResultsBox& box, const ResultsBoxModel& content,
                                 const Caret& caret, Editor<char16_t>& editor, ResultsBoxView& view)
    : box_(box), content_(content), caret_(caret), editor_(editor), view_(view) {}

void ResultsBoxInput::keyPress(QKeyEvent* event) {
    // Edits and moves are tried before the text test below, so Enter, Backspace and Delete, whose
    // key text is not printable, are handled and never reach it.
    if (handleStandardKey(event) || handleMoveKey(event)) {
        event->accept();
        return;
    }
    const QString text = event->text();
    // Control, Alt or Meta held makes the key a shortcut, so its text is not typed; Shift alone
    // still types, as in Shift+A giving "A".
    const bool shortcut =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    // Only the first unit is tested for printability; when it passes, the key's whole text is
    // typed at once.
    if (!shortcut && !text.isEmpty() && text.at(0).isPrint()) {
        box_.typeText(text);
        event->accept();
        return;
    }
    // Esc, F1 and the rest belong to the window.
    event->ignore();
}

// Returns true once a sequence matches, even when the edit then does nothing (Cut in a read-only
// box or with no selection), so the key is still consumed and does not reach the window.
bool ResultsBoxInput::handleStandardKey(QKeyEvent* event) {
    if (event == QKeySequence::SelectAll) {
        box_.selectAll();
    } else if (event == QKeySequence::Copy) {
        box_.copy();
    } else if (event == QKeySequence::Cut) {
        if (!box_.isReadOnly() && caret_.hasSelection()) {
            box_.copy();
            // Typing an empty string over the selection removes the text just copied.
            box_.typeText(QString());
        }
    } else if (event == QKeySequence::Paste) {
        paste();
    } else if (event == QKeySequence::Delete) {
        removeSelectionOr(RemovalSide::after);
    } else if (event->key() == Qt::Key_Backspace &&
               (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        // Backspace is matched by its key, with Shift allowed and no other modifier;
        // Ctrl+Backspace falls through here and, counting as a shortcut in keyPress, is ignored.
        removeSelectionOr(RemovalSide::before);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return and Enter insert a single break whatever modifiers are held.
        box_.typeText(QStringLiteral("\n"));
    } else {
        return false;
    }
    return true;
}

// Each move appears twice in the table: with select false the anchor follows the caret, with
// select true it stays and the selection grows.
bool ResultsBoxInput::handleMoveKey(QKeyEvent* event) {
    struct KeyMove {
        QKeySequence::StandardKey key;
        CaretMove move;
        bool select;
    };
    static const KeyMove moves[] = {
        {QKeySequence::MoveToPreviousChar, CaretMove::left, false},
        {QKeySequence::MoveToNextChar, CaretMove::right, false},
        {QKeySequence::MoveToPreviousLine, CaretMove::up, false},
        {QKeySequence::MoveToNextLine, CaretMove::down, false},
        {QKeySequence::MoveToStartOfLine, CaretMove::rowStart, false},
        {QKeySequence::MoveToEndOfLine, CaretMove::rowEnd, false},
        {QKeySequence::MoveToPreviousPage, CaretMove::pageUp, false},
        {QKeySequence::MoveToNextPage, CaretMove::pageDown, false},
        {QKeySequence::MoveToStartOfDocument, CaretMove::start, false},
        {QKeySequence::MoveToEndOfDocument, CaretMove::end, false},
        {QKeySequence::MoveToPreviousWord, CaretMove::wordLeft, false},
        {QKeySequence::MoveToNextWord, CaretMove::wordRight, false},
        {QKeySequence::SelectPreviousChar, CaretMove::left, true},
        {QKeySequence::SelectNextChar, CaretMove::right, true},
        {QKeySequence::SelectPreviousLine, CaretMove::up, true},
        {QKeySequence::SelectNextLine, CaretMove::down, true},
        {QKeySequence::SelectStartOfLine, CaretMove::rowStart, true},
        {QKeySequence::SelectEndOfLine, CaretMove::rowEnd, true},
        {QKeySequence::SelectPreviousPage, CaretMove::pageUp, true},
        {QKeySequence::SelectNextPage, CaretMove::pageDown, true},
        {QKeySequence::SelectStartOfDocument, CaretMove::start, true},
        {QKeySequence::SelectEndOfDocument, CaretMove::end, true},
        {QKeySequence::SelectPreviousWord, CaretMove::wordLeft, true},
        {QKeySequence::SelectNextWord, CaretMove::wordRight, true},
    };
    // A linear search over the table; the first entry the event matches decides the move.
    const auto* const found = std::ranges::find_if(
        moves, [event](const KeyMove& candidate) { return event == candidate.key; });
    if (found == std::end(moves)) {
        return false;
    }
    // keyMoveTarget works out the target position from the model, the caret and the view (which
    // knows rows and page heights); moveCursor then applies it.
    moveCursor(keyMoveTarget(content_, view_, caret_, found->move, found->select), found->select);
    return true;
}

// Every move goes through the editor first so the caret's position is updated before the box is
// told; keyboard moves and clicks pass true to caretMoved, a drag passes false.
void ResultsBoxInput::moveCursor(int position, bool keepAnchor) {
    editor_.move(position, keepAnchor);
    box_.caretMoved(true);
}

void ResultsBoxInput::removeSelectionOr(RemovalSide side) {
    // A read-only box ignores Delete and Backspace entirely, even with a selection.
    if (box_.isReadOnly()) {
        return;
    }
    // Only when the editor has selected something to remove is the empty text typed over it, so
    // nothing is typed otherwise.
    if (editor_.selectForRemoval(side)) {
        box_.typeText(QString());
    }
}

void ResultsBoxInput::paste() {
    // Only the clipboard's plain text is taken; with no text on it the result is empty and no edit
    // is made.
    const QString pasted = QGuiApplication::clipboard()->text();
    if (!pasted.isEmpty()) {
        box_.typeText(pasted);
    }
}

bool ResultsBoxInput::mousePress(QMouseEvent* event) {
    // Other buttons return false so the caller can pass the press on.
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    // Shift-click keeps the old anchor and so extends the selection to the clicked position.
    moveCursor(view_.positionAt(event->position().toPoint()),
               (event->modifiers() & Qt::ShiftModifier) != 0);
    return true;
}

void ResultsBoxInput::mouseMove(QMouseEvent* event) {
    // Moves with no left button held, such as hovering, do nothing.
    if ((event->buttons() & Qt::LeftButton) == 0) {
        return;
    }
    // Dragging past the top or bottom edge scrolls a line at a time.
    const QPoint point = event->position().toPoint();
    // Each move event scrolls at most one line, so the box scrolls only while the mouse keeps
    // moving beyond the edge.
    if (point.y() < 0) {
        view_.scrollByLine(false);
    } else if (point.y() > box_.viewport()->height()) {
        view_.scrollByLine(true);
    }
    const int position = view_.positionAt(point);
    // Skipped when the point still maps to the caret's position, so small moves within one
    // character make no edit or notice.
    if (position != caret_.position()) {
        // As after a selection by keyboard: typing over it takes the format before its end.
        editor_.move(position, true);
        box_.caretMoved(false);
    }
}

// A double click selects the word, or the number, under the mouse.
bool ResultsBoxInput::mouseDoubleClick(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    // The click point is mapped to a text position and the editor widens it to a span; the
    // selection runs from its start to its end.
    const TextSpan word = editor_.wordAround(view_.positionAt(event->position().toPoint()));
    box_.setSelection(word.from, word.to);
    return true;
}

void ResultsBoxInput::inputMethod(QInputMethodEvent* event) {
    // Only committed text is typed; preedit text is not shown in the box, and the event is
    // accepted either way.
    if (!event->commitString().isEmpty()) {
        box_.typeText(event->commitString());
    }
    event->accept();
}

// Positions and surrounding text are reported for the caret's line only, relative to its start: a
// line starting at 40 with the caret at 47 reports a cursor position of 7.
QVariant ResultsBoxInput::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int line = content_.lineAt(caret_.position());
    const int start = content_.lineStart(line);
    switch (query) {
    case Qt::ImEnabled:
        return !box_.isReadOnly();
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImCursorRectangle:
        // The view's cursor rectangle is shifted by the viewport's offset inside the box, so the
        // input method gets it in the box's coordinates.
        return view_.cursorRect().translated(box_.viewport()->pos());
    case Qt::ImCursorPosition:
        return caret_.position() - start;
    case Qt::ImAnchorPosition:
        // An anchor on another line is clamped into this one: for a line from 40 to 52, anchor 10
        // gives 0 and anchor 60 gives 12.
        return std::clamp(caret_.anchor() - start, 0, content_.lineEnd(line) - start);
    case Qt::ImSurroundingText:
        // The surrounding text excludes the line's break, matching lineEnd.
        return qtView(content_.text()).mid(start, content_.lineEnd(line) - start).toString();
    case Qt::ImCurrentSelection:
        return box_.selectedText();
    default:
        return {}; // the widget's own answer
    }
}

} // namespace vintrale::qt
