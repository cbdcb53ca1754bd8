#pragma once

#include "common/core/caret.h"
#include "common/results_box/editor.h"
#include "qt/results_box/input.h"
#include "qt/results_box/model.h"
#include "qt/results_box/view.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>

namespace vintrale::qt {

// The results box 超级编辑框1: a multi-line box of plain characters, each with its own format.
// It offers what the number draw asks of a rich-text box (replace the whole content, apply a
// format to the selection, replace the selection with text) and what a player expects of one:
// typing, Enter for a new line, selecting with mouse and keyboard, Ctrl+A, Ctrl+C, cut and
// paste, word wrap and a vertical scroll bar when the lines do not fit.
//
// It exists because it is refreshed ten times a second with any number of tickets: it keeps the
// text flat and lays out and paints only the lines in view, so a refresh costs little more than
// the draw itself.
//
// The widget holds the text (the model), the caret, the view that shows them and the input that
// answers the player; it makes the edits asked of it and hands the rest of its events on.
class ResultsBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ResultsBox(const QString& text = QString(), QWidget* parent = nullptr);
    ~ResultsBox() override;

    // Replaces the whole content, in the box's own format; the insertion point goes to the
    // start and the view to the top.
    void setPlainText(const QString& text);
    void clear() { setPlainText(QString()); }
    QString toPlainText() const { return qtView(content_.text()).toString(); }

    // Applies a format to the selection, or, with nothing selected, to the insertion point, so
    // the next text inserted takes it.
    void applyCharFormat(const QTextCharFormat& format);
    // Replaces the selection with text in the insertion point's format; the insertion point
    // rests after it.
    void insertPlainText(QStringView text);

    // The same for many pieces in few formats: the format by its index, found once. Indexes stay
    // valid until the content is replaced.
    int formatIndex(const QTextCharFormat& format) { return content_.formatIndex(format); }
    void insertPlainText(QStringView text, int format);
    // The same for Latin-1 text, such as the digits of a ticket, without widening it first.
    void insertPlainText(QLatin1StringView text, int format);

    // Between these, edits only change the content; the view catches up once at the end.
    void beginEdit() { ++editDepth_; }
    void endEdit();

    // While on, the characters' own colours give way to two inks of the box's palette: its text
    // colour, and its link colour for the blue ones.
    void setHighContrast(bool on);
    bool isHighContrast() const { return highContrast_; }

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    int cursorPosition() const { return caret_.position(); }
    int anchorPosition() const { return caret_.anchor(); }
    bool hasSelection() const { return caret_.hasSelection(); }
    QString selectedText() const;
    // Selects from anchor to position, both clamped to the text; the insertion point is at
    // position.
    void setSelection(int anchor, int position);
    void selectAll() { setSelection(0, content_.length()); }
    void copy() const;

    const ResultsBoxModel& content() const { return content_; }
    QTextCharFormat charFormatAt(int position) const {
        return content_.format(content_.formatIndexAt(position));
    }
    // The first line in view: what the scroll bar shows.
    int firstVisibleLine() const { return view_.firstVisibleLine(); }

    // Where the character at position is drawn, in the viewport's coordinates; an invalid
    // rectangle when it is out of view.
    QRect characterRect(int position) const { return view_.characterRect(position); }
    // The position nearest a point of the viewport.
    int positionAt(QPoint point) const { return view_.positionAt(point); }
    // Replaces the selection as typing does: in the insertion point's format, the view following
    // the insertion point; nothing in a read-only box.
    void typeText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    friend class ResultsBoxInput;

    void contentChanged();
    void settleView();
    // The caret moved: shown anew, told to assistive technology, kept in view when asked.
    void caretMoved(bool keepInView);

    ResultsBoxModel content_;
    Caret caret_; // its insertion format starts as the model's default one
    Editor<char16_t> editor_{content_, caret_};
    ResultsBoxView view_{*this, content_, caret_};
    ResultsBoxInput input_{*this, content_, caret_, editor_, view_};
    bool readOnly_ = false;
    bool highContrast_ = false;
    void applyInks();

    int editDepth_ = 0;
    bool settlePending_ = false;

    // Assistive technology: the caret and typing are told at once; a content replaced from
    // outside (a refresh) is told once it has rested a while, so a run is announced when it
    // ends, not ten times a second.
    void tellCaretMoved() const;
    void tellTyped(int position, const QString& removed) const;
    void noteReplacedContent() { announcePending_ = true; }
    void scheduleAnnouncement();
    void announceContent();
    bool announcePending_ = false;
    QBasicTimer announceTimer_;
    QString announcedText_;
};

} // namespace vintrale::qt
