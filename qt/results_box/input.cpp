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

namespace vintrale {

namespace {

bool isLowSurrogateAt(const QString& text, int position) {
    return position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
           text.at(position - 1).isHighSurrogate();
}

} // namespace

ResultsBoxInput::ResultsBoxInput(ResultsBox& box, const ResultsBoxModel& content, Caret& caret,
                                 ResultsBoxView& view)
    : box_(box), content_(content), caret_(caret), view_(view) {}

void ResultsBoxInput::keyPress(QKeyEvent* event) {
    if (handleStandardKey(event) || handleMoveKey(event)) {
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool shortcut =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (!shortcut && !text.isEmpty() && text.at(0).isPrint()) {
        box_.typeText(text);
        event->accept();
        return;
    }
    // Esc, F1 and the rest belong to the window.
    event->ignore();
}

bool ResultsBoxInput::handleStandardKey(QKeyEvent* event) {
    if (event == QKeySequence::SelectAll) {
        box_.selectAll();
    } else if (event == QKeySequence::Copy) {
        box_.copy();
    } else if (event == QKeySequence::Cut) {
        if (!box_.isReadOnly() && caret_.hasSelection()) {
            box_.copy();
            box_.typeText(QString());
        }
    } else if (event == QKeySequence::Paste) {
        paste();
    } else if (event == QKeySequence::Delete) {
        removeSelectionOr(Move::right);
    } else if (event->key() == Qt::Key_Backspace &&
               (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        removeSelectionOr(Move::left);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        box_.typeText(QStringLiteral("\n"));
    } else {
        return false;
    }
    return true;
}

bool ResultsBoxInput::handleMoveKey(QKeyEvent* event) {
    struct KeyMove {
        QKeySequence::StandardKey key;
        Move move;
        bool select;
    };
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
            if (!candidate.select && caret_.hasSelection() &&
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

int ResultsBoxInput::moved(int position, Move move) const {
    const QString& text = content_.text();
    switch (move) {
    case Move::left:
        position = std::max(position - 1, 0);
        return isLowSurrogateAt(text, position) ? position - 1 : position;
    case Move::right:
        position = std::min(position + 1, content_.length());
        return isLowSurrogateAt(text, position) ? position + 1 : position;
    case Move::up:
        return view_.rowNeighbour(position, false);
    case Move::down:
        return view_.rowNeighbour(position, true);
    case Move::lineStart:
        return view_.rowStart(position);
    case Move::lineEnd:
        return view_.rowEnd(position);
    case Move::pageUp:
    case Move::pageDown: {
        const int rows = std::max(view_.rowsInView() - 1, 1);
        for (int i = 0; i < rows; ++i) {
            position = view_.rowNeighbour(position, move == Move::pageDown);
        }
        return position;
    }
    case Move::start:
        return 0;
    case Move::end:
        return content_.length();
    }
    return position;
}

void ResultsBoxInput::moveCursor(int position, bool keepAnchor) {
    caret_.setPosition(position);
    if (!keepAnchor) {
        caret_.setAnchor(position);
    }
    caret_.setInsertionFormat(content_.formatBefore(caret_.position()));
    box_.caretMoved(true);
}

void ResultsBoxInput::removeSelectionOr(Move move) {
    if (box_.isReadOnly()) {
        return;
    }
    if (!caret_.hasSelection()) {
        caret_.setAnchor(moved(caret_.position(), move));
    }
    if (caret_.hasSelection()) {
        box_.typeText(QString());
    }
}

void ResultsBoxInput::paste() {
    const QString pasted = QGuiApplication::clipboard()->text();
    if (!pasted.isEmpty()) {
        box_.typeText(pasted);
    }
}

bool ResultsBoxInput::mousePress(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    moveCursor(view_.positionAt(event->position().toPoint()),
               (event->modifiers() & Qt::ShiftModifier) != 0);
    return true;
}

void ResultsBoxInput::mouseMove(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0) {
        return;
    }
    // Dragging past the top or bottom edge scrolls a line at a time.
    const QPoint point = event->position().toPoint();
    if (point.y() < 0) {
        view_.scrollByLine(false);
    } else if (point.y() > box_.viewport()->height()) {
        view_.scrollByLine(true);
    }
    const int position = view_.positionAt(point);
    if (position != caret_.position()) {
        caret_.setPosition(position);
        // As after a selection by keyboard: typing over it takes the format before its end.
        caret_.setInsertionFormat(content_.formatBefore(caret_.position()));
        box_.caretMoved(false);
    }
}

// A double click selects the word, or the number, under the mouse.
bool ResultsBoxInput::mouseDoubleClick(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    const QString& text = content_.text();
    const int at = view_.positionAt(event->position().toPoint());
    int from = at;
    int to = at;
    while (from > 0 && text.at(from - 1).isLetterOrNumber()) {
        --from;
    }
    while (to < text.size() && text.at(to).isLetterOrNumber()) {
        ++to;
    }
    box_.setSelection(from, to);
    return true;
}

void ResultsBoxInput::inputMethod(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        box_.typeText(event->commitString());
    }
    event->accept();
}

QVariant ResultsBoxInput::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int line = content_.lineAt(caret_.position());
    const int start = content_.lineStart(line);
    switch (query) {
    case Qt::ImEnabled:
        return !box_.isReadOnly();
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImCursorRectangle:
        return view_.cursorRect().translated(box_.viewport()->pos());
    case Qt::ImCursorPosition:
        return caret_.position() - start;
    case Qt::ImAnchorPosition:
        return std::clamp(caret_.anchor() - start, 0, content_.lineEnd(line) - start);
    case Qt::ImSurroundingText:
        return content_.text().mid(start, content_.lineEnd(line) - start);
    case Qt::ImCurrentSelection:
        return box_.selectedText();
    default:
        return QVariant(); // the widget's own answer
    }
}

} // namespace vintrale
