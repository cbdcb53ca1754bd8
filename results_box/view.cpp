// How the results box shows its text: laid-out lines, painting, scrolling, the blinking
// insertion point.

#include "results_box/results_box.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <algorithm>

namespace vintrale {

namespace {

// Laid-out lines kept between paints; scrolling through a long text must not keep them all.
constexpr std::size_t keptLayouts = 512;

} // namespace

// The width lines wrap in: the viewport less the margin on both sides, never below 1, so a
// viewport narrower than the margins still gives a positive width; a 300-pixel viewport wraps at
// 292.
qreal ResultsBox::textWidth() const {
    return std::max(1, viewport()->width() - 2 * margin);
}

// Bundles what LineLayout needs to lay out or measure a line: the model, the widget's font, the
// current wrap width and the viewport as the paint device, read afresh on each call.
LineLayout::Frame ResultsBox::frame() const {
    return {&content_, &font(), textWidth(), viewport()};
}

QTextLayout& ResultsBox::layoutOf(int line) const {
    return lines_.layoutOf(frame(), line);
}

// Const because lines_ is mutable; it runs on a resize, on a font or style change, when the bar's
// showing changes the width, and when paint finds more than keptLayouts kept.
void ResultsBox::forgetLayouts() const {
    lines_.forget();
}

const PlainLine* ResultsBox::plainLineOf(int line) const {
    return lines_.plainLineOf(frame(), line);
}

qreal ResultsBox::heightOf(int line) const {
    return lines_.heightOf(frame(), line);
}

// How far the top line's rows above topRow_ reach, subtracted from the paint origin so they fall
// above the view; row 0 returns at once without laying the line out, and a topRow_ past the line's
// rows falls back to 0.
qreal ResultsBox::topOffset() const {
    if (topRow_ == 0) {
        return 0.0;
    }
    const QTextLayout& layout = layoutOf(topLine_);
    return topRow_ < layout.lineCount() ? layout.lineAt(topRow_).y() : 0.0;
}

// Counts wrapped rows from row 0 of topLine_ until the room is used; the row that crosses the
// bottom still counts, as the test comes before the add: with 100 pixels of room and 16-pixel rows
// the count is 7, not 6.
int ResultsBox::rowsInView() const {
    const qreal room = viewport()->height() - 2 * margin;
    qreal used = 0;
    int rows = 0;
    for (int line = topLine_; line < content_.lineCount() && used < room; ++line) {
        const QTextLayout& layout = layoutOf(line);
        for (int row = 0; row < layout.lineCount() && used < room; ++row) {
            used += layout.lineAt(row).height();
            ++rows;
        }
    }
    return std::max(rows, 1);
}

// The scroll bar's last value is the first line of the last screenful, found by laying out
// only the lines of that screenful, from the end.
void ResultsBox::updateScrollRange() {
    // Changing the range can show or hide the bar and resize the viewport, which may call back
    // into this method; the flag turns that inner call away.
    if (updatingRange_) {
        return;
    }
    updatingRange_ = true;
    for (int pass = 0; pass < 2; ++pass) {
        const int widthBefore = viewport()->width();
        const qreal room = viewport()->height() - 2 * margin;
        qreal used = 0;
        int top = content_.lineCount();
        while (top > 0) {
            const qreal height = heightOf(top - 1);
            if (used + height > room) {
                break;
            }
            used += height;
            --top;
        }
        QScrollBar* bar = verticalScrollBar();
        bar->setPageStep(std::max(1, content_.lineCount() - top));
        bar->setRange(0, std::min(top, content_.lineCount() - 1));
        // Showing or hiding the bar changes the width the lines wrap in: once more, then.
        if (viewport()->width() == widthBefore) {
            break;
        }
        forgetLayouts();
    }
    // The bar follows the view, not the other way round: a replaced content starts at the top.
    QScrollBar* bar = verticalScrollBar();
    // The flag tells scrollContentsBy the value comes from the view, so it keeps topRow_ as it is.
    settingTop_ = true;
    bar->setValue(topLine_);
    settingTop_ = false;
    // A content that shrank leaves topLine_ above the new maximum; the bar clamps it and the view
    // takes the clamped line from its first row.
    if (bar->value() != topLine_) {
        topLine_ = bar->value();
        topRow_ = 0;
        viewport()->update();
    }
    updatingRange_ = false;
}

void ResultsBox::setTop(int line, int row) {
    topLine_ = line;
    topRow_ = row;
    settingTop_ = true;
    verticalScrollBar()->setValue(line);
    settingTop_ = false;
    viewport()->update();
}

// The bar counts lines, so dx and dy go unused; a move by the player takes the bar's line, clamped
// to the text, from its first row, and the whole view repaints.
void ResultsBox::scrollContentsBy(int, int) {
    if (!settingTop_) {
        topLine_ = std::clamp(verticalScrollBar()->value(), 0, content_.lineCount() - 1);
        topRow_ = 0;
    }
    viewport()->update();
}

void ResultsBox::paintEvent(QPaintEvent* event) {
    // Keeps the cache bounded: past keptLayouts everything goes, and only the lines this paint
    // touches are laid out again.
    if (lines_.size() > keptLayouts) {
        forgetLayouts();
    }
    QPainter painter(viewport());
    const QBrush& background = viewport()->palette().brush(viewport()->backgroundRole());
    painter.fillRect(event->rect(), background);
    painter.setPen(palette().color(QPalette::Text));
    const bool focused = hasFocus();
    const int selectionFrom = caret_.selectionStart();
    const int selectionTo = caret_.selectionEnd();
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));

    // Starting above the margin by topOffset hides the rows of a wrapped top line that come before
    // topRow_; the loop stops at the first line that starts below the view.
    qreal y = margin - topOffset();
    const int bottom = viewport()->height();
    for (int line = topLine_; line < content_.lineCount() && y < bottom; ++line) {
        const int start = content_.lineStart(line);
        const int end = content_.lineEnd(line);
        const QPointF at(margin, y);
        // The caret may sit on end itself, so an insertion point after a line's last character is
        // drawn on that line.
        const bool caretHere = focused && cursorShown_ && !readOnly_ &&
                               caret_.position() >= start && caret_.position() <= end;
        // The selection shows only while the box has the focus.
        const bool selectedHere =
            focused && selectionFrom < selectionTo && selectionFrom <= end && selectionTo > start;
        // A selected line is always drawn by its layout, as plain glyphs carry no highlight;
        // plainLineOf answers null for a line that needs shaping.
        const PlainLine* plain = selectedHere ? nullptr : plainLineOf(line);
        if (plain != nullptr) {
            const QColor textColour = painter.pen().color();
            // The cells take the background as one colour, so they are tried only for a solid
            // brush; when they are not used or decline, each piece's glyph run is drawn on the
            // baseline, in its own colour or the text colour.
            const bool drawnFromCells =
                background.style() == Qt::SolidPattern &&
                cells_.draw(painter, at, *plain, textColour, background.color());
            if (!drawnFromCells) {
                for (const PlainLine::Piece& piece : plain->pieces) {
                    painter.setPen(piece.colour.value_or(textColour));
                    painter.drawGlyphRun(at + QPointF(0, plain->ascent), piece.glyphs);
                }
                // Puts back the text colour the next line's pieces default to.
                painter.setPen(textColour);
            }
            if (caretHere) {
                // Even a plain line asks its layout where the caret goes.
                layoutOf(line).drawCursor(&painter, at, caret_.position() - start, 1);
            }
            y += plain->height;
            continue;
        }
        QTextLayout& layout = layoutOf(line);
        QList<QTextLayout::FormatRange> selections;
        if (selectedHere) {
            // The selection is clipped to this line and made relative to its start: selecting 8 to
            // 30 on a line from 10 to 20 highlights 0 to 10.
            const int from = std::max(selectionFrom, start) - start;
            const int to = std::min(selectionTo, end) - start;
            selections.append({from, to - from, selected});
        }
        layout.draw(&painter, at, selections, event->rect());
        if (caretHere) {
            layout.drawCursor(&painter, at, caret_.position() - start, 1);
        }
        y += heightOf(line);
    }
    // Records how far down text reached, two pixels beyond, never past the viewport.
    paintedBottom_ = static_cast<int>(std::min<qreal>(y, bottom)) + 2;
}

// A new width rewraps every line, so no layout survives; the range waits while settlePending_ is
// set.
void ResultsBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    forgetLayouts();
    if (!settlePending_) {
        updateScrollRange();
    }
    viewport()->update();
}

// A new font or style changes the shapes and heights, so layouts, plain glyphs and drawn cells are
// all dropped.
void ResultsBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        forgetLayouts();
        lines_.forgetGlyphs();
        cells_.clear();
        if (!settlePending_) {
            updateScrollRange();
        }
        viewport()->update();
    }
}

QRect ResultsBox::cursorRect() const {
    const QRect rect = positionRect(caret_.position(), 1);
    // A rectangle far above the view stands for an insertion point out of view, so a blink
    // repaints nothing visible.
    return rect.isValid() ? rect : QRect(0, -1000, 1, 1); // out of view
}

QRect ResultsBox::characterRect(int position) const {
    // The position after the last character has no character, so it gives an invalid rectangle;
    // width 0 asks for the character's own width.
    if (position < 0 || position >= content_.length()) {
        return QRect();
    }
    return positionRect(position, 0);
}

// The rectangle of the row at position, from its x to the next character's, or width wide.
QRect ResultsBox::positionRect(int position, int width) const {
    const int line = content_.lineAt(position);
    // Each line has at least one row, so a line further below topLine_ than the rows in view
    // cannot be in view; lines within the bound are measured and may still fall below it.
    if (line < topLine_ || line - topLine_ > rowsInView()) {
        return QRect();
    }
    qreal y = margin - topOffset();
    for (int above = topLine_; above < line; ++above) {
        y += heightOf(above);
    }
    const QTextLayout& layout = layoutOf(line);
    const int at = position - content_.lineStart(line);
    QTextLine row = layout.lineForTextPosition(at);
    // A position the layout places on no row, such as one past its text, takes the last row.
    if (!row.isValid()) {
        row = layout.lineAt(layout.lineCount() - 1);
    }
    const int x = margin + static_cast<int>(row.cursorToX(at));
    if (width <= 0) {
        // The width runs to the next character's x, the margin cancelling out: x 10 and next 18
        // give 8; the last place of a row gets 1.
        const bool lastOfRow = at >= row.textStart() + row.textLength();
        width = lastOfRow ? 1 : std::max(1, margin + static_cast<int>(row.cursorToX(at + 1)) - x);
    }
    return QRect(QPoint(x, static_cast<int>(y + row.y())),
                 QSize(width, static_cast<int>(row.height())));
}

void ResultsBox::ensureCursorVisible() {
    const int line = content_.lineAt(caret_.position());
    const QTextLayout& layout = layoutOf(line);
    QTextLine cursorRow = layout.lineForTextPosition(caret_.position() - content_.lineStart(line));
    if (!cursorRow.isValid()) {
        cursorRow = layout.lineAt(layout.lineCount() - 1);
    }
    const int row = cursorRow.lineNumber();
    // A caret above the view, or above topRow_ on the top line, makes its row the first in view.
    if (line < topLine_ || (line == topLine_ && row < topRow_)) {
        setTop(line, row);
        return;
    }
    const qreal room = viewport()->height() - 2 * margin;
    qreal y = -topOffset();
    // Summing stops once the room is passed, since the caret is then below the view anyway.
    for (int above = topLine_; above < line && y <= room; ++above) {
        y += heightOf(above);
    }
    if (y + cursorRow.y() + cursorRow.height() <= room) {
        return;
    }
    // Below the view: the cursor's row becomes the last one in view.
    int topLine = line;
    int topRow = row;
    qreal used = cursorRow.height();
    for (;;) {
        qreal height = 0;
        if (topRow > 0) {
            height = layoutOf(topLine).lineAt(topRow - 1).height();
        } else if (topLine > 0) {
            const QTextLayout& before = layoutOf(topLine - 1);
            height = before.lineAt(before.lineCount() - 1).height();
        } else {
            break;
        }
        if (used + height > room) {
            break;
        }
        used += height;
        if (topRow > 0) {
            --topRow;
        } else {
            --topLine;
            topRow = layoutOf(topLine).lineCount() - 1;
        }
    }
    setTop(topLine, topRow);
}

// Each change shows the caret at once; without the focus the timer stops.
void ResultsBox::restartBlink() {
    cursorShown_ = true;
    if (!hasFocus()) {
        blinkTimer_.stop(); // every refresh comes here; without the focus there is no caret
        return;
    }
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // Each tick flips the caret, so half the flash time makes one full blink; a flash time under 2
    // leaves the caret shown without blinking.
    if (hasFocus() && flashTime >= 2) {
        blinkTimer_.start(flashTime / 2, this);
    } else {
        blinkTimer_.stop();
    }
}

// Both timers arrive here and are told apart by id; any other goes to the base class.
void ResultsBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == announceTimer_.timerId()) {
        announceContent();
        return;
    }
    if (event->timerId() != blinkTimer_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    cursorShown_ = !cursorShown_;
    // Only the caret's rectangle, one pixel wider on each side, is repainted.
    viewport()->update(cursorRect().adjusted(-1, 0, 1, 0));
}

} // namespace vintrale
