#pragma once

#include "common/core/caret.h"
#include "common/results_box/caret_moves.h"
#include "qt/results_box/glyph_cells.h"
#include "qt/results_box/line_layout.h"
#include "qt/results_box/model.h"

#include <QBasicTimer>
#include <QRect>

class QAbstractScrollArea;
class QPaintEvent;
class QTextLayout;

namespace vintrale::qt {

// How the results box shows its text and where things are in it: the lines laid out, the scroll
// position, painting, the blinking insertion point, and the answers to "where is this position"
// and "which position is here". It reads the model and the caret and changes neither; the
// widget it draws into gives it the viewport, the scroll bar, the font and the focus.
//
// The scroll bar counts lines, not pixels, so nothing needs to know the height of the lines out
// of view. The rows it lays a line out in are the ones the insertion point moves over.
class ResultsBoxView final : public RowLayout {
public:
    // Space between the frame and the text, as a text document leaves it.
    static constexpr int margin = 4;

    ResultsBoxView(QAbstractScrollArea& area, const ResultsBoxModel& content, const Caret& caret);
    ResultsBoxView(const ResultsBoxView&) = delete;
    ResultsBoxView& operator=(const ResultsBoxView&) = delete;

    // The box refuses typing, so it shows no insertion point.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // The first line in view: what the scroll bar shows.
    int firstVisibleLine() const { return topLine_; }
    QTextLayout& layoutOf(int line) const;
    int rowsInView() const;

    // Where the character at position is drawn, in the viewport's coordinates; an invalid
    // rectangle when it is out of view.
    QRect characterRect(int position) const;
    // Where the insertion point is drawn; far above the view when it is out of view.
    QRect cursorRect() const;
    // The position nearest a point of the viewport.
    int positionAt(QPoint point) const;

    // The rows of a line as its text layout wrapped them.
    int rowCount(int line) override;
    int rowOf(int line, int offset) override;
    Span rowSpan(int line, int row) override;
    double xOf(int line, int row, int offset) override;
    int offsetNear(int line, int row, double x) override;
    int rowsInView(int /*position*/) override { return rowsInView(); }

    // The text changed: what was laid out goes, and the top line stays inside the text.
    void contentChanged();
    // The model's formats were replaced: glyphs found per format go.
    void formatsReset() { lines_.formatsReset(); }
    // Back to the first line, as a replaced content starts.
    void scrollToTop();
    // After a round of edits: the scroll range, the insertion point and the painted text catch
    // up once.
    void settle();
    // Scrolls just enough that the insertion point's row is in view.
    void ensureCursorVisible();
    // Scrolls by a line, as dragging past the top or the bottom edge does.
    void scrollByLine(bool down);

    // From the widget's own events. `settlePending` says that a settle() is on its way, so
    // the scroll range is left to it.
    void paint(QPaintEvent* event);
    void scrolled();
    void resized(bool settlePending);
    void fontOrStyleChanged(bool settlePending);
    // High contrast came, went, or its palette changed.
    void setContrastInks(const std::optional<ContrastInks>& inks);

    // The insertion point is shown anew and blinks while the widget has the focus.
    void restartBlink();
    void stopBlink();
    // True when the timer was the blink's, which has then been answered.
    bool blinkTimerFired(int timerId);

private:
    const PlainLine* plainLineOf(int line) const;
    void forgetLayouts() const;
    LineLayout::Frame frame() const;
    qreal heightOf(int line) const;
    qreal textWidth() const;
    qreal topOffset() const;
    void updateScrollRange();
    void setTop(int line, int row);
    QRect positionRect(int position, int width) const;
    void updateTextArea();

    QAbstractScrollArea& area_;
    const ResultsBoxModel& content_;
    const Caret& caret_;
    bool readOnly_ = false;

    bool updatingRange_ = false;
    bool settingTop_ = false;
    int topLine_ = 0;
    int topRow_ = 0;        // the first row in view of a wrapped top line
    int paintedBottom_ = 0; // how far down the last paint drew text
    int paintedRight_ = 0;  // how far across the last refresh's text reached

    mutable LineLayout lines_;
    GlyphCells cells_;
    QBasicTimer blinkTimer_;
    bool cursorShown_ = false;
};

} // namespace vintrale::qt
