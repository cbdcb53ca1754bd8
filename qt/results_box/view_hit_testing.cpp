// Where things are in the results box: the rectangle of a position, the position at a point,
// the rows of a line. Each lays out only the lines it reaches.

#include "qt/results_box/view.h"

#include <QAbstractScrollArea>
#include <QTextLayout>
#include <algorithm>

namespace vintrale::qt {

QRect ResultsBoxView::cursorRect() const {
    const QRect rect = positionRect(caret_.position(), 1);
    return rect.isValid() ? rect : QRect(0, -1000, 1, 1); // out of view
}

QRect ResultsBoxView::characterRect(int position) const {
    if (position < 0 || position >= content_.length()) {
        return {};
    }
    return positionRect(position, 0);
}

// The rectangle of the row at position, from its x to the next character's, or width wide.
QRect ResultsBoxView::positionRect(int position, int width) const {
    const int line = content_.lineAt(position);
    if (line < topLine_ || line - topLine_ > rowsInView()) {
        return {};
    }
    qreal y = margin - topOffset();
    for (int above = topLine_; above < line; ++above) {
        y += heightOf(above);
    }
    const QTextLayout& layout = layoutOf(line);
    const int at = position - content_.lineStart(line);
    QTextLine row = layout.lineForTextPosition(at);
    if (!row.isValid()) {
        row = layout.lineAt(layout.lineCount() - 1);
    }
    const int x = margin + static_cast<int>(row.cursorToX(at));
    if (width <= 0) {
        const bool lastOfRow = at >= row.textStart() + row.textLength();
        width = lastOfRow ? 1 : std::max(1, margin + static_cast<int>(row.cursorToX(at + 1)) - x);
    }
    return {QPoint(x, static_cast<int>(y + row.y())), QSize(width, static_cast<int>(row.height()))};
}

int ResultsBoxView::positionAt(QPoint point) const {
    qreal y = margin - topOffset();
    int line = topLine_;
    const int last = content_.lineCount() - 1;
    // No further than the bottom of the view, however far below it the mouse is.
    while (line < last && y < area_.viewport()->height()) {
        const qreal height = heightOf(line);
        if (point.y() < y + height) {
            break;
        }
        y += height;
        ++line;
    }
    const QTextLayout& layout = layoutOf(line);
    const qreal inside = point.y() - y;
    int rowNumber = line == topLine_ ? std::min(topRow_, layout.lineCount() - 1) : 0;
    for (int row = rowNumber; row < layout.lineCount(); ++row) {
        rowNumber = row;
        const QTextLine candidate = layout.lineAt(row);
        if (inside < candidate.y() + candidate.height()) {
            break;
        }
    }
    return content_.lineStart(line) + layout.lineAt(rowNumber).xToCursor(point.x() - margin);
}

int ResultsBoxView::rowCount(int line) {
    return layoutOf(line).lineCount();
}

int ResultsBoxView::rowOf(int line, int offset) {
    const QTextLayout& layout = layoutOf(line);
    const QTextLine row = layout.lineForTextPosition(offset);
    return row.isValid() ? row.lineNumber() : layout.lineCount() - 1;
}

RowLayout::Span ResultsBoxView::rowSpan(int line, int row) {
    const QTextLine laid = layoutOf(line).lineAt(row);
    return {laid.textStart(), laid.textLength()};
}

double ResultsBoxView::xOf(int line, int row, int offset) {
    return layoutOf(line).lineAt(row).cursorToX(offset);
}

int ResultsBoxView::offsetNear(int line, int row, double x) {
    return layoutOf(line).lineAt(row).xToCursor(x);
}

} // namespace vintrale::qt
