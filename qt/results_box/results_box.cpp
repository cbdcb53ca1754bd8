/*
 * Implements the results box widget's edits and event handling. Each edit goes through the editor
 * onto the model and caret, and contentChanged() then has the view drop its layouts. It queues one
 * settleView(), which runs when the event loop next runs, or from endEdit() when the outermost
 * edit block closes. settleView() trims the model, brings the view's scroll range and painting up
 * to date and schedules the announcement for assistive technology. Widget events go to the view
 * (painting, resizing, scrolling, blinking) or to the input (keys, mouse, input method); some fall
 * back to the base class when the input leaves them unanswered.
 */
#include "qt/results_box/results_box.h"

#include "qt/results_box/accessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTimerEvent>

namespace vintrale::qt {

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
    // The initial text counts as already announced, which undoes the pending flag that
    // setPlainText raised.
    announcedText_ = toPlainText();
    announcePending_ = false;
}

ResultsBox::~ResultsBox() = default;

void ResultsBox::setPlainText(const QString& text) {
    // Clearing may replace the model's formats; when its generation moves on, the view drops the
    // glyphs it found per format, whose indexes no longer mean the same formats.
    const int generation = content_.formatsGeneration();
    content_.clear();
    if (content_.formatsGeneration() != generation) {
        view_.formatsReset();
    }
    content_.append(modelView(text), ResultsBoxModel::defaultFormat);
    editor_.move(0, false);
    view_.scrollToTop();
    noteReplacedContent();
    contentChanged();
}

void ResultsBox::applyCharFormat(const QTextCharFormat& format) {
    // applyFormat reports whether anything changed; when nothing did, there is no refresh and no
    // announcement.
    if (editor_.applyFormat(content_.formatIndex(format))) {
        noteReplacedContent();
        contentChanged();
    }
}

void ResultsBox::insertPlainText(QStringView text) {
    insertPlainText(text, caret_.insertionFormat());
}

void ResultsBox::insertPlainText(QStringView text, int format) {
    editor_.replaceSelection(modelView(text), format);
    noteReplacedContent();
    contentChanged();
}

void ResultsBox::insertPlainText(QLatin1StringView text, int format) {
    editor_.replaceSelectionLatin1({text.data(), static_cast<std::size_t>(text.size())}, format);
    noteReplacedContent();
    contentChanged();
}

void ResultsBox::endEdit() {
    // Only the outermost endEdit settles, and only if an edit inside the block asked for it.
    if (--editDepth_ == 0 && settlePending_) {
        settleView();
    }
}

void ResultsBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    view_.setReadOnly(readOnly);
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    viewport()->update();
}

QString ResultsBox::selectedText() const {
    return qtView(editor_.selectedText()).toString();
}

void ResultsBox::setSelection(int anchor, int position) {
    editor_.setSelection(anchor, position);
    // While a settle is pending the scroll range has not caught up with the edits, so the caret is
    // not scrolled to yet.
    caretMoved(!settlePending_);
}

void ResultsBox::caretMoved(bool keepInView) {
    if (keepInView) {
        view_.ensureCursorVisible();
    }
    view_.restartBlink();
    viewport()->update();
    tellCaretMoved();
}

void ResultsBox::copy() const {
    if (hasSelection()) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

// Every edit lands here. Inside an edit block only the content changes; otherwise the view
// catches up once the event loop runs, so many small edits still cost one settling.
void ResultsBox::contentChanged() {
    view_.contentChanged();
    // A single queued settle serves any run of edits: three inserts outside a block queue one
    // lambda, because the second and third find settlePending_ already set.
    const bool alreadyPending = settlePending_;
    settlePending_ = true;
    if (editDepth_ > 0 || alreadyPending) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked again because typeText or endEdit may already have settled, or a beginEdit
            // may have opened a block that endEdit will settle.
            if (settlePending_ && editDepth_ == 0) {
                settleView();
            }
        },
        Qt::QueuedConnection);
}

void ResultsBox::settleView() {
    settlePending_ = false;
    content_.trimMemory();
    view_.settle();
    scheduleAnnouncement();
}

// What the player types replaces the selection, in the insertion point's format.
void ResultsBox::typeText(const QString& text) {
    if (readOnly_) {
        return;
    }
    const int from = caret_.selectionStart();
    // The removed text is built only when assistive technology is listening, so ordinary typing
    // costs no extra string.
    const QString removed = QAccessible::isActive() ? selectedText() : QString();
    editor_.replaceSelection(modelView(text), caret_.insertionFormat());
    tellTyped(from, removed);
    contentChanged();
    // Typing settles at once so the view follows the caret without waiting. Scrolling to the caret
    // comes after the settle because the scroll bar clamps values to its range, which the settle
    // updates.
    if (editDepth_ == 0) {
        settleView();
        view_.ensureCursorVisible();
    }
}

void ResultsBox::paintEvent(QPaintEvent* event) {
    view_.paint(event);
}

void ResultsBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    view_.resized(settlePending_);
}

void ResultsBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        view_.fontOrStyleChanged(settlePending_);
    }
    // Only the high-contrast inks come from the palette, so only they need updating when it
    // changes.
    if (event->type() == QEvent::PaletteChange && highContrast_) {
        applyInks();
    }
}

void ResultsBox::setHighContrast(bool on) {
    if (on != highContrast_) {
        highContrast_ = on;
        applyInks();
    }
}

void ResultsBox::applyInks() {
    if (highContrast_) {
        view_.setContrastInks(
            ContrastInks{palette().color(QPalette::Text), palette().color(QPalette::Link)});
    } else {
        view_.setContrastInks(std::nullopt);
    }
}

// The view reads the scroll bar's value itself, so the deltas go unused.
void ResultsBox::scrollContentsBy(int /*dx*/, int /*dy*/) {
    view_.scrolled();
}

void ResultsBox::keyPressEvent(QKeyEvent* event) {
    input_.keyPress(event);
}

void ResultsBox::inputMethodEvent(QInputMethodEvent* event) {
    input_.inputMethod(event);
}

QVariant ResultsBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    const QVariant answer = input_.inputMethodQuery(query);
    // The input answers first; an invalid answer means it leaves the query to the base class.
    return answer.isValid() ? answer : QAbstractScrollArea::inputMethodQuery(query);
}

void ResultsBox::mousePressEvent(QMouseEvent* event) {
    if (!input_.mousePress(event)) {
        QAbstractScrollArea::mousePressEvent(event);
    }
}

void ResultsBox::mouseMoveEvent(QMouseEvent* event) {
    input_.mouseMove(event);
}

void ResultsBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!input_.mouseDoubleClick(event)) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
    }
}

void ResultsBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    view_.restartBlink();
    viewport()->update();
}

void ResultsBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    view_.stopBlink();
    viewport()->update();
}

void ResultsBox::timerEvent(QTimerEvent* event) {
    // The announce timer is checked first; any other timer goes to the blink, then to the base
    // class.
    if (event->timerId() == announceTimer_.timerId()) {
        announceContent();
    } else if (!view_.blinkTimerFired(event->timerId())) {
        QAbstractScrollArea::timerEvent(event);
    }
}

} // namespace vintrale::qt
