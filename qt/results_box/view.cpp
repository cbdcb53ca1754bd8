#include "qt/results_box/view.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <algorithm>

namespace vintrale::qt {

namespace {

// Laid-out lines kept between paints; scrolling through a long text must not keep them all.
constexpr std::size_t keptLayouts = 512;

} // namespace

qreal ResultsBoxView::textWidth() const {
    return std::max(1, area_.viewport()->width() - 2 * margin);
}

LineLayout::Frame ResultsBoxView::frame() const {
    return {&content_, &area_.font(), textWidth(), area_.viewport()};
}

QTextLayout& ResultsBoxView::layoutOf(int line) const {
    return lines_.layoutOf(frame(), line);
}

void ResultsBoxView::forgetLayouts() const {
    lines_.forget();
}

const PlainLine* ResultsBoxView::plainLineOf(int line) const {
    return lines_.plainLineOf(frame(), line);
}

qreal ResultsBoxView::heightOf(int line) const {
    return lines_.heightOf(frame(), line);
}

qreal ResultsBoxView::topOffset() const {
    if (topRow_ == 0) {
        return 0.0;
    }
    const QTextLayout& layout = layoutOf(topLine_);
    return topRow_ < layout.lineCount() ? layout.lineAt(topRow_).y() : 0.0;
}

int ResultsBoxView::rowsInView() const {
    const qreal room = area_.viewport()->height() - 2 * margin;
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
void ResultsBoxView::updateScrollRange() {
    if (updatingRange_) {
        return;
    }
    updatingRange_ = true;
    for (int pass = 0; pass < 2; ++pass) {
        const int widthBefore = area_.viewport()->width();
        const qreal room = area_.viewport()->height() - 2 * margin;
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
        QScrollBar* bar = area_.verticalScrollBar();
        bar->setPageStep(std::max(1, content_.lineCount() - top));
        bar->setRange(0, std::min(top, content_.lineCount() - 1));
        // Showing or hiding the bar changes the width the lines wrap in: once more, then.
        if (area_.viewport()->width() == widthBefore) {
            break;
        }
        forgetLayouts();
    }
    // The bar follows the view, not the other way round: a replaced content starts at the top.
    QScrollBar* bar = area_.verticalScrollBar();
    settingTop_ = true;
    bar->setValue(topLine_);
    settingTop_ = false;
    if (bar->value() != topLine_) {
        topLine_ = bar->value();
        topRow_ = 0;
        area_.viewport()->update();
    }
    updatingRange_ = false;
}

void ResultsBoxView::setTop(int line, int row) {
    topLine_ = line;
    topRow_ = row;
    settingTop_ = true;
    area_.verticalScrollBar()->setValue(line);
    settingTop_ = false;
    area_.viewport()->update();
}

ResultsBoxView::ResultsBoxView(QAbstractScrollArea& area, const ResultsBoxModel& content,
                               const Caret& caret)
    : area_(area), content_(content), caret_(caret) {}

void ResultsBoxView::scrolled() {
    if (!settingTop_) {
        topLine_ = std::clamp(area_.verticalScrollBar()->value(), 0, content_.lineCount() - 1);
        topRow_ = 0;
    }
    area_.viewport()->update();
}

void ResultsBoxView::paint(QPaintEvent* event) {
    if (lines_.size() > keptLayouts) {
        forgetLayouts();
    }
    QPainter painter(area_.viewport());
    const QBrush& background =
        area_.viewport()->palette().brush(area_.viewport()->backgroundRole());
    painter.fillRect(event->rect(), background);
    painter.setPen(area_.palette().color(QPalette::Text));
    const bool focused = area_.hasFocus();
    const int selectionFrom = caret_.selectionStart();
    const int selectionTo = caret_.selectionEnd();
    QTextCharFormat selected;
    selected.setBackground(area_.palette().brush(QPalette::Highlight));
    selected.setForeground(area_.palette().brush(QPalette::HighlightedText));

    qreal y = margin - topOffset();
    const int bottom = area_.viewport()->height();
    for (int line = topLine_; line < content_.lineCount() && y < bottom; ++line) {
        const int start = content_.lineStart(line);
        const int end = content_.lineEnd(line);
        const QPointF at(margin, y);
        const bool caretHere = focused && cursorShown_ && !readOnly_ &&
                               caret_.position() >= start && caret_.position() <= end;
        // The selection shows only while the box has the focus.
        const bool selectedHere =
            focused && selectionFrom < selectionTo && selectionFrom <= end && selectionTo > start;
        const PlainLine* plain = selectedHere ? nullptr : plainLineOf(line);
        if (plain != nullptr) {
            const QColor textColour = painter.pen().color();
            const bool drawnFromCells =
                background.style() == Qt::SolidPattern &&
                cells_.draw(painter, at, *plain, textColour, background.color());
            if (!drawnFromCells) {
                for (const PlainLine::Piece& piece : plain->pieces) {
                    painter.setPen(piece.colour.value_or(textColour));
                    painter.drawGlyphRun(at + QPointF(0, plain->ascent), piece.glyphs);
                }
                painter.setPen(textColour);
            }
            if (caretHere) {
                layoutOf(line).drawCursor(&painter, at, caret_.position() - start, 1);
            }
            y += plain->height;
            continue;
        }
        QTextLayout& layout = layoutOf(line);
        QList<QTextLayout::FormatRange> selections;
        if (selectedHere) {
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
    paintedBottom_ = static_cast<int>(std::min<qreal>(y, bottom)) + 2;
}

void ResultsBoxView::resized(bool settlePending) {
    forgetLayouts();
    if (!settlePending) {
        updateScrollRange();
    }
    area_.viewport()->update();
}

void ResultsBoxView::fontOrStyleChanged(bool settlePending) {
    forgetLayouts();
    lines_.forgetGlyphs();
    cells_.clear();
    if (!settlePending) {
        updateScrollRange();
    }
    area_.viewport()->update();
}

void ResultsBoxView::setContrastInks(const std::optional<ContrastInks>& inks) {
    lines_.setInks(inks);
    cells_.clear();
    area_.viewport()->update();
}

void ResultsBoxView::ensureCursorVisible() {
    const int line = content_.lineAt(caret_.position());
    const QTextLayout& layout = layoutOf(line);
    QTextLine cursorRow = layout.lineForTextPosition(caret_.position() - content_.lineStart(line));
    if (!cursorRow.isValid()) {
        cursorRow = layout.lineAt(layout.lineCount() - 1);
    }
    const int row = cursorRow.lineNumber();
    if (line < topLine_ || (line == topLine_ && row < topRow_)) {
        setTop(line, row);
        return;
    }
    const qreal room = area_.viewport()->height() - 2 * margin;
    qreal y = -topOffset();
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

// The text changed. The top line stays inside the text; the scroll bar follows when the view
// settles.
void ResultsBoxView::contentChanged() {
    if (!lines_.empty()) {
        forgetLayouts();
    }
    if (topLine_ >= content_.lineCount()) {
        topLine_ = content_.lineCount() - 1;
        topRow_ = 0;
    }
}

void ResultsBoxView::scrollToTop() {
    if (topLine_ != 0 || topRow_ != 0) {
        area_.viewport()->update(); // the whole view moves to the top
    }
    topLine_ = 0;
    topRow_ = 0;
}

void ResultsBoxView::settle() {
    forgetLayouts();
    updateScrollRange();
    restartBlink();
    updateTextArea();
}

// Only as far down and across as text was or now is: with a few tickets in a tall box, most of
// the box stays as it is, and a run repaints and sends the display less ten times a second.
// Painted at once, with whatever else is waiting to be painted: the edits are already settled,
// and a run's tick then costs no trip through the event loop to get its lines on the screen.
void ResultsBoxView::updateTextArea() {
    const int height = area_.viewport()->height();
    const int width = area_.viewport()->width();
    qreal bottom = margin - topOffset();
    qreal right = margin;
    for (int line = topLine_; line < content_.lineCount() && bottom < height; ++line) {
        const PlainLine* plain = plainLineOf(line);
        // A line a layout draws may reach the right edge (a caret, a selection, wrapping).
        right = std::max<qreal>(right, plain != nullptr ? margin + plain->width : width);
        bottom += heightOf(line);
    }
    const int dirtyBottom =
        std::min(height, std::max(paintedBottom_, static_cast<int>(bottom) + 2));
    const int dirtyRight = std::min(width, std::max(paintedRight_, static_cast<int>(right) + 2));
    paintedRight_ = static_cast<int>(right) + 2;
    area_.viewport()->repaint(0, 0, dirtyRight, dirtyBottom);
}

void ResultsBoxView::scrollByLine(bool down) {
    QScrollBar* bar = area_.verticalScrollBar();
    if (!down && topLine_ > 0) {
        bar->setValue(topLine_ - 1);
    } else if (down && bar->value() < bar->maximum()) {
        bar->setValue(topLine_ + 1);
    }
}

void ResultsBoxView::restartBlink() {
    cursorShown_ = true;
    if (!area_.hasFocus()) {
        blinkTimer_.stop(); // every refresh comes here; without the focus there is no caret
        return;
    }
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (area_.hasFocus() && flashTime >= 2) {
        blinkTimer_.start(flashTime / 2, &area_);
    } else {
        blinkTimer_.stop();
    }
}

void ResultsBoxView::stopBlink() {
    blinkTimer_.stop();
}

bool ResultsBoxView::blinkTimerFired(int timerId) {
    if (timerId != blinkTimer_.timerId()) {
        return false;
    }
    cursorShown_ = !cursorShown_;
    area_.viewport()->update(cursorRect().adjusted(-1, 0, 1, 0));
    return true;
}

} // namespace vintrale::qt
