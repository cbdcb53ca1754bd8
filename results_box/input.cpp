// The results box's answers to the keyboard, the mouse and input methods.

#include "results_box/results_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>

namespace vintrale {

namespace {

// True when position falls between the two halves of a surrogate pair. Moves step past that point
// so the caret never splits a character. For example, with a pair at 4 and 5, this is true for 5.
bool isLowSurrogateAt(const QString& text, int position) {
    return position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
           text.at(position - 1).isHighSurrogate();
}

} // namespace

// Editing keys are tried first, then caret moves. Only printable text with no Ctrl, Alt or Meta is
// typed; any other key is ignored so it passes on to the window.
void ResultsBox::keyPressEvent(QKeyEvent* event) {
    if (handleStandardKey(event) || handleMoveKey(event)) {
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool shortcut =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (!shortcut && !text.isEmpty() && text.at(0).isPrint()) {
        typeText(text);
        event->accept();
        return;
    }
    // Esc, F1 and the rest belong to the window.
    event->ignore();
}

bool ResultsBox::handleStandardKey(QKeyEvent* event) {
    if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::Cut) {
        // Cut does nothing when read-only or with nothing selected, so the clipboard keeps its
        // contents.
        if (!readOnly_ && hasSelection()) {
            copy();
            typeText(QString());
        }
    } else if (event == QKeySequence::Paste) {
        paste();
    } else if (event == QKeySequence::Delete) {
        // Delete and Backspace remove the selection if there is one, and otherwise one character
        // to the right or left.
        removeSelectionOr(Move::right);
    } else if (event->key() == Qt::Key_Backspace &&
               (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        removeSelectionOr(Move::left);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return and keypad Enter both insert a line break through the same path as typed text.
        typeText(QStringLiteral("\n"));
    } else {
        return false;
    }
    return true;
}

bool ResultsBox::handleMoveKey(QKeyEvent* event) {
    struct KeyMove {
        QKeySequence::StandardKey key;
        Move move;
        bool select;
    };
    // Static, so the table is built once on first use; the first entry that matches the event
    // wins.
    static const KeyMove moves[] = {
        {QKeySequence::MoveToPreviousChar, Move::left, false},
        {QKeySequence::MoveToNextChar, Move::right, false},
        {QKeySequence::MoveToPreviousLine, Move::up, false},
        {QKeySequence::MoveToNextLine, Move::down, false},
        {QKeySequence::MoveToStartOfLine, Move::lineStart, false},
        {QKeySequence::MoveToEndOfLine, Move::lineEnd, false},
        {QKeySequence::MoveToPreviousPage, Move::pageUp, false},
        {QKeySequence::MoveToNextPage, Move::pageDown, false},
        {QKeySequence::MoveToStartOfDocument, Move::start, false},
        {QKeySequence::MoveToEndOfDocument, Move::end, false},
        {QKeySequence::SelectPreviousChar, Move::left, true},
        {QKeySequence::SelectNextChar, Move::right, true},
        {QKeySequence::SelectPreviousLine, Move::up, true},
        {QKeySequence::SelectNextLine, Move::down, true},
        {QKeySequence::SelectStartOfLine, Move::lineStart, true},
        {QKeySequence::SelectEndOfLine, Move::lineEnd, true},
        {QKeySequence::SelectPreviousPage, Move::pageUp, true},
        {QKeySequence::SelectNextPage, Move::pageDown, true},
        {QKeySequence::SelectStartOfDocument, Move::start, true},
        {QKeySequence::SelectEndOfDocument, Move::end, true},
    };
    for (const KeyMove& candidate : moves) {
        if (event == candidate.key) {
            // A plain move out of a selection lands at its near edge, as in every edit box.
            if (!candidate.select && hasSelection() &&
                (candidate.move == Move::left || candidate.move == Move::right)) {
                moveCursor(candidate.move == Move::left ? caret_.selectionStart()
                                                        : caret_.selectionEnd(),
                           false);
            } else {
                moveCursor(moved(caret_.position(), candidate.move), candidate.select);
            }
            return true;
        }
    }
    return false;
}

int ResultsBox::moved(int position, Move move) const {
    const QString& text = content_.text();
    switch (move) {
    case Move::left:
        position = std::max(position - 1, 0);
        // For example, with a pair at 4 and 5, left from 6 first reaches 5, finds the low half,
        // and lands at 4.
        return isLowSurrogateAt(text, position) ? position - 1 : position;
    case Move::right:
        position = std::min(position + 1, content_.length());
        // Right from 4 first reaches 5 and skips on to 6.
        return isLowSurrogateAt(text, position) ? position + 1 : position;
    case Move::up:
        return rowNeighbour(position, false);
    case Move::down:
        return rowNeighbour(position, true);
    case Move::lineStart:
    case Move::lineEnd: {
        // Positions are absolute in the content, while a line's layout counts from that line's
        // start, hence the subtraction.
        const int line = content_.lineAt(position);
        const int start = content_.lineStart(line);
        const QTextLayout& layout = layoutOf(line);
        QTextLine row = layout.lineForTextPosition(position - start);
        // If the layout has no row for the position, the caret stays where it is.
        if (!row.isValid()) {
            return position;
        }
        if (move == Move::lineStart) {
            return start + row.textStart();
        }
        const bool wrapped = row.lineNumber() < layout.lineCount() - 1;
        // The end of a wrapped row is before the blank it wrapped at, not at the next row.
        return start + row.textStart() + row.textLength() - (wrapped ? 1 : 0);
    }
    case Move::pageUp:
    case Move::pageDown: {
        // Moving one row fewer than the view holds keeps a row of overlap, and at least one row is
        // moved even in a very short view. For example, 10 rows in view moves 9.
        const int rows = std::max(rowsInView() - 1, 1);
        for (int i = 0; i < rows; ++i) {
            position = rowNeighbour(position, move == Move::pageDown);
        }
        return position;
    }
    case Move::start:
        return 0;
    case Move::end:
        return content_.length();
    }
    // Reached only for a value outside the enum; the position is returned unchanged.
    return position;
}

// The position in the row above or below, at the same distance from the left; past the first
// row the start, past the last the end.
int ResultsBox::rowNeighbour(int position, bool down) const {
    // The x taken from the current row keeps the caret's column across rows. A position past the
    // layout's rows falls back to the line's last row.
    const int line = content_.lineAt(position);
    const int start = content_.lineStart(line);
    const QTextLayout& layout = layoutOf(line);
    QTextLine row = layout.lineForTextPosition(position - start);
    if (!row.isValid()) {
        row = layout.lineAt(layout.lineCount() - 1);
    }
    const qreal x = row.cursorToX(position - start);
    const int wanted = row.lineNumber() + (down ? 1 : -1);
    if (wanted >= 0 && wanted < layout.lineCount()) {
        // The wrapped rows of the same line are tried before any neighbouring line.
        return start + layout.lineAt(wanted).xToCursor(x);
    }
    // Otherwise the caret goes to the last row of the previous line or the first row of the next
    // one.
    const int nextLine = line + (down ? 1 : -1);
    if (nextLine < 0) {
        return 0;
    }
    if (nextLine >= content_.lineCount()) {
        return content_.length();
    }
    const QTextLayout& next = layoutOf(nextLine);
    const QTextLine target = next.lineAt(down ? 0 : next.lineCount() - 1);
    return content_.lineStart(nextLine) + target.xToCursor(x);
}

void ResultsBox::moveCursor(int position, bool keepAnchor) {
    // Without keepAnchor the anchor follows the position, leaving no selection. With it, the
    // anchor stays, so the selection grows or shrinks.
    caret_.setPosition(position);
    if (!keepAnchor) {
        caret_.setAnchor(position);
    }
    // The insertion format comes from the character before the caret, so typed text continues the
    // format it follows.
    caret_.setInsertionFormat(formatBefore(caret_.position()));
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
    tellCaretMoved();
}

// What the player types replaces the selection, in the insertion point's format.
void ResultsBox::typeText(const QString& text) {
    if (readOnly_) {
        return;
    }
    // Taken before the replacement, while the selection still marks where the change begins.
    const int from = caret_.selectionStart();
    // The removed text is copied only while an accessibility client is active; otherwise an empty
    // string goes to tellTyped.
    const QString removed = QAccessible::isActive() ? selectedText() : QString();
    replaceSelection(text, caret_.insertionFormat());
    tellTyped(from, removed);
    contentChanged();
    // Inside an edit block the view waits for endEdit. Outside one, settling first brings the
    // scroll range up to date before the caret is scrolled into view.
    if (editDepth_ == 0) {
        settleView();
        ensureCursorVisible();
    }
}

void ResultsBox::removeSelectionOr(Move move) {
    if (readOnly_) {
        return;
    }
    if (!hasSelection()) {
        // With no selection, the anchor moves one character away (a whole surrogate pair if need
        // be), selecting that character for the empty typeText below to remove. At either end of
        // the text the anchor cannot move, nothing is selected, and nothing is removed.
        caret_.setAnchor(moved(caret_.position(), move));
    }
    if (hasSelection()) {
        typeText(QString());
    }
}

void ResultsBox::paste() {
    const QString pasted = QGuiApplication::clipboard()->text();
    // An empty clipboard leaves the selection in place instead of deleting it.
    if (!pasted.isEmpty()) {
        typeText(pasted);
    }
}

int ResultsBox::positionAt(QPoint point) const {
    // Starts at the top line of the view, with y offset by the part of that line scrolled off
    // above.
    qreal y = margin - topOffset();
    int line = topLine_;
    const int last = content_.lineCount() - 1;
    // No further than the bottom of the view, however far below it the mouse is.
    while (line < last && y < viewport()->height()) {
        const qreal height = heightOf(line);
        if (point.y() < y + height) {
            break;
        }
        y += height;
        ++line;
    }
    const QTextLayout& layout = layoutOf(line);
    const qreal inside = point.y() - y;
    // On the top line the rows above topRow_ are scrolled off, so the search starts at topRow_. It
    // is clamped in case the line now has fewer rows.
    int rowNumber = line == topLine_ ? std::min(topRow_, layout.lineCount() - 1) : 0;
    // If the point lies below every row, rowNumber ends on the last row, so a click under the text
    // lands there.
    for (int row = rowNumber; row < layout.lineCount(); ++row) {
        rowNumber = row;
        const QTextLine candidate = layout.lineAt(row);
        if (inside < candidate.y() + candidate.height()) {
            break;
        }
    }
    // The margin is removed so that x is measured from the text's left edge.
    return content_.lineStart(line) + layout.lineAt(rowNumber).xToCursor(point.x() - margin);
}

void ResultsBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Shift+click keeps the anchor, extending the selection to the click.
    moveCursor(positionAt(event->position().toPoint()),
               (event->modifiers() & Qt::ShiftModifier) != 0);
}

void ResultsBox::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0) {
        return;
    }
    // Dragging past the top or bottom edge scrolls a line at a time.
    const QPoint point = event->position().toPoint();
    QScrollBar* bar = verticalScrollBar();
    // The scroll bar counts lines, so one step moves the top line by one, scrolling a line per
    // mouse move while outside the view.
    if (point.y() < 0 && topLine_ > 0) {
        bar->setValue(topLine_ - 1);
    } else if (point.y() > viewport()->height() && bar->value() < bar->maximum()) {
        bar->setValue(topLine_ + 1);
    }
    const int position = positionAt(point);
    // Work is done only when the position changes. The anchor stays where the press put it, so the
    // drag extends the selection. Unlike moveCursor, this does not scroll the caret into view.
    if (position != caret_.position()) {
        caret_.setPosition(position);
        // As after a selection by keyboard: typing over it takes the format before its end.
        caret_.setInsertionFormat(formatBefore(caret_.position()));
        restartBlink();
        viewport()->update();
        tellCaretMoved();
    }
}

// A double click selects the word, or the number, under the mouse.
void ResultsBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const QString& text = content_.text();
    const int at = positionAt(event->position().toPoint());
    int from = at;
    int to = at;
    // Only letters and digits count, so a double click on 12 in "07 12 33" selects 12. On a blank
    // both ends stay put, and the click just places the caret.
    while (from > 0 && text.at(from - 1).isLetterOrNumber()) {
        --from;
    }
    while (to < text.size() && text.at(to).isLetterOrNumber()) {
        ++to;
    }
    // The anchor goes to the word's start and the caret to its end.
    setSelection(from, to);
}

void ResultsBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Restarting the blink shows the caret as soon as the box takes focus.
    restartBlink();
    viewport()->update();
}

void ResultsBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    blinkTimer_.stop();
    viewport()->update();
}

void ResultsBox::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is inserted; preedit text from a composition in progress is not put into
    // the box.
    if (!event->commitString().isEmpty()) {
        typeText(event->commitString());
    }
    event->accept();
}

QVariant ResultsBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Input methods see only the caret's line, so every position reported is relative to that
    // line's start.
    const int line = content_.lineAt(caret_.position());
    const int start = content_.lineStart(line);
    switch (query) {
    case Qt::ImEnabled:
        return !readOnly_;
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImCursorRectangle:
        // Moved from viewport coordinates to the scroll area's own, since the query is answered
        // for the scroll area.
        return cursorRect().translated(viewport()->pos());
    case Qt::ImCursorPosition:
        return caret_.position() - start;
    case Qt::ImAnchorPosition:
        // In a selection spanning lines the anchor may lie on another line, so it is clamped to
        // this line. For example, anchor 3 with a line starting at 10 gives 0.
        return std::clamp(caret_.anchor() - start, 0, content_.lineEnd(line) - start);
    case Qt::ImSurroundingText:
        return content_.text().mid(start, content_.lineEnd(line) - start);
    case Qt::ImCurrentSelection:
        return selectedText();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

} // namespace vintrale
