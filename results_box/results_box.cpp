#include "results_box/results_box.h"

#include "results_box/accessible.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>

namespace vintrale {

ResultsBox::ResultsBox(const QString& text, QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The view paints every pixel of its own, background included, so nothing beneath it (the
    // frame's rounded corners, the window's background) is painted again at every refresh.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    ResultsBoxAccessible::registerFactory();
    setPlainText(text);
    announcedText_ = content_.text();
    announcePending_ = false;
}

ResultsBox::~ResultsBox() = default;

void ResultsBox::setPlainText(const QString& text) {
    const int generation = content_.formatsGeneration();
    content_.clear();
    if (content_.formatsGeneration() != generation) {
        lines_.formatsReset();
    }
    content_.append(text, ResultsBoxModel::defaultFormat);
    caret_.setPosition(0);
    caret_.setAnchor(0);
    caret_.setInsertionFormat(ResultsBoxModel::defaultFormat);
    if (topLine_ != 0 || topRow_ != 0) {
        viewport()->update(); // the whole view moves to the top
    }
    topLine_ = 0;
    topRow_ = 0;
    noteReplacedContent();
    contentChanged();
}

void ResultsBox::applyCharFormat(const QTextCharFormat& format) {
    const int index = content_.formatIndex(format);
    caret_.setInsertionFormat(index);
    if (hasSelection()) {
        content_.setFormat(caret_.selectionStart(), caret_.selectionEnd(), index);
        noteReplacedContent();
        contentChanged();
    }
}

void ResultsBox::insertPlainText(QStringView text) {
    insertPlainText(text, caret_.insertionFormat());
}

void ResultsBox::insertPlainText(QStringView text, int format) {
    replaceSelection(text, format);
    noteReplacedContent();
    contentChanged();
}

void ResultsBox::insertPlainText(QLatin1StringView text, int format) {
    if (!caret_.hasSelection() && caret_.position() == content_.length()) {
        content_.append(text, format); // the refresh's road: always at the end
        caret_.setPosition(content_.length());
        caret_.setAnchor(caret_.position());
        caret_.setInsertionFormat(text.isEmpty() ? formatBefore(caret_.position()) : format);
    } else {
        replaceSelection(QString(text), format);
    }
    noteReplacedContent();
    contentChanged();
}

void ResultsBox::replaceSelection(QStringView text, int format) {
    if (!caret_.hasSelection() && caret_.position() == content_.length()) {
        content_.append(text, format); // the refresh's road: always at the end
        caret_.setPosition(content_.length());
    } else {
        const int from = caret_.selectionStart();
        const int to = caret_.selectionEnd();
        const int keptAfter = content_.length() - to;
        content_.replace(from, to, text, format);
        caret_.setPosition(content_.length() - keptAfter);
    }
    caret_.setAnchor(caret_.position());
    caret_.setInsertionFormat(text.isEmpty() ? formatBefore(caret_.position()) : format);
}

void ResultsBox::endEdit() {
    if (--editDepth_ == 0 && settlePending_) {
        settleView();
    }
}

void ResultsBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    viewport()->update();
}

QString ResultsBox::selectedText() const {
    const int from = caret_.selectionStart();
    return content_.text().mid(from, caret_.selectionEnd() - from);
}

void ResultsBox::setSelection(int anchor, int position) {
    caret_.setAnchor(std::clamp(anchor, 0, content_.length()));
    caret_.setPosition(std::clamp(position, 0, content_.length()));
    caret_.setInsertionFormat(formatBefore(caret_.position()));
    if (!settlePending_) {
        ensureCursorVisible();
    }
    restartBlink();
    viewport()->update();
    tellCaretMoved();
}

void ResultsBox::copy() const {
    if (hasSelection()) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

int ResultsBox::formatBefore(int position) const {
    return content_.formatIndexAt(position > 0 ? position - 1 : 0);
}

// Every edit lands here. Inside an edit block only the content changes; otherwise the view
// catches up once the event loop runs, so many small edits still cost one settling.
void ResultsBox::contentChanged() {
    if (!lines_.empty()) {
        forgetLayouts();
    }
    if (topLine_ >= content_.lineCount()) {
        topLine_ = content_.lineCount() - 1;
        topRow_ = 0;
    }
    const bool alreadyPending = settlePending_;
    settlePending_ = true;
    if (editDepth_ > 0 || alreadyPending) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (settlePending_ && editDepth_ == 0) {
                settleView();
            }
        },
        Qt::QueuedConnection);
}

void ResultsBox::settleView() {
    settlePending_ = false;
    content_.trimMemory();
    forgetLayouts();
    updateScrollRange();
    restartBlink();
    updateTextArea();
    scheduleAnnouncement();
}

// Only as far down and across as text was or now is: with a few tickets in a tall box, most of
// the box stays as it is, and a run repaints and sends the display less ten times a second.
// Painted at once, with whatever else is waiting to be painted: the edits are already settled,
// and a run's tick then costs no trip through the event loop to get its lines on the screen.
void ResultsBox::updateTextArea() {
    const int height = viewport()->height();
    const int width = viewport()->width();
    qreal bottom = margin - topOffset();
    qreal right = margin;
    for (int line = topLine_; line < content_.lineCount() && bottom < height; ++line) {
        const PlainLine* plain = plainLineOf(line);
        // A line a layout draws may reach the right edge (a caret, a selection, wrapping).
        right = std::max<qreal>(right, plain ? margin + plain->width : width);
        bottom += heightOf(line);
    }
    const int dirtyBottom =
        std::min(height, std::max(paintedBottom_, static_cast<int>(bottom) + 2));
    const int dirtyRight = std::min(width, std::max(paintedRight_, static_cast<int>(right) + 2));
    paintedRight_ = static_cast<int>(right) + 2;
    viewport()->repaint(0, 0, dirtyRight, dirtyBottom);
}

} // namespace vintrale
