#include "qt/results_box/accessible.h"

#include "qt/results_box/results_box.h"

#include <QScrollBar>
#include <algorithm>

namespace vintrale::qt {

namespace {

QAccessibleInterface* resultsBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultsBox::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType()) {
        return new ResultsBoxAccessible(static_cast<ResultsBox*>(object));
    }
    return nullptr;
}

} // namespace

ResultsBoxAccessible::ResultsBoxAccessible(ResultsBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

void ResultsBoxAccessible::registerFactory() {
    static const bool registered = [] {
        QAccessible::installFactory(resultsBoxFactory);
        return true;
    }();
    (void)registered;
}

ResultsBox* ResultsBoxAccessible::box() const {
    return static_cast<ResultsBox*>(widget());
}

void* ResultsBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface && !box()->isReadOnly()) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString ResultsBoxAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return box()->toPlainText();
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State ResultsBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.selectableText = true;
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    return state;
}

void ResultsBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && box()->hasSelection()) {
        *startOffset = std::min(box()->cursorPosition(), box()->anchorPosition());
        *endOffset = std::max(box()->cursorPosition(), box()->anchorPosition());
    }
}

int ResultsBoxAccessible::selectionCount() const {
    return box()->hasSelection() ? 1 : 0;
}

// The box has one selection; a new one replaces it.
void ResultsBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void ResultsBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        box()->setSelection(box()->cursorPosition(), box()->cursorPosition());
    }
}

void ResultsBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        box()->setSelection(startOffset, endOffset);
    }
}

int ResultsBoxAccessible::cursorPosition() const {
    return box()->cursorPosition();
}

void ResultsBoxAccessible::setCursorPosition(int position) {
    box()->setSelection(position, position);
}

QString ResultsBoxAccessible::text(int startOffset, int endOffset) const {
    const QStringView all = qtView(box()->content().text());
    const int from = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    const int to = endOffset < 0 ? static_cast<int>(all.size())
                                 : std::clamp(endOffset, from, static_cast<int>(all.size()));
    return all.mid(from, to - from).toString();
}

int ResultsBoxAccessible::characterCount() const {
    return box()->content().length();
}

QRect ResultsBoxAccessible::characterRect(int offset) const {
    const QRect inView = box()->characterRect(offset);
    if (!inView.isValid()) {
        return {};
    }
    return inView.translated(box()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int ResultsBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint inView = box()->viewport()->mapFromGlobal(point);
    if (!box()->viewport()->rect().contains(inView)) {
        return -1;
    }
    return box()->positionAt(inView);
}

void ResultsBoxAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
    box()->setSelection(startIndex, startIndex);
}

// Formats are not offered as attributes: the colour is all that differs, and the text says
// which numbers are red and which blue by their place. The run without attributes is the whole
// text: a screen reader cuts what it reads to the runs, and an empty run at the offset would
// drop the character there.
QString ResultsBoxAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void ResultsBoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void ResultsBoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void ResultsBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (box()->isReadOnly()) {
        return;
    }
    box()->setSelection(startOffset, endOffset);
    box()->typeText(text);
}

} // namespace vintrale::qt

// The results box's side: what it tells assistive technology, and when.

namespace vintrale::qt {

namespace {

// Longer than a run's period, so a run's refreshes never rest this long: the tickets are told
// once, when the run has ended, rather than ten times a second.
constexpr int restBeforeAnnouncing = 500;

} // namespace

void ResultsBox::tellCaretMoved() const {
    if (!QAccessible::isActive()) {
        return;
    }
    auto* self = const_cast<ResultsBox*>(this);
    if (hasSelection()) {
        QAccessibleTextSelectionEvent selection(self, caret_.selectionStart(),
                                                caret_.selectionEnd());
        selection.setCursorPosition(caret_.position());
        QAccessible::updateAccessibility(&selection);
    } else {
        QAccessibleTextCursorEvent caret(self, caret_.position());
        QAccessible::updateAccessibility(&caret);
    }
}

void ResultsBox::tellTyped(int position, const QString& removed) const {
    if (!QAccessible::isActive()) {
        return;
    }
    auto* self = const_cast<ResultsBox*>(this);
    // As the box holds it: line breaks of any kind have become one "\n".
    const QString typed =
        qtView(content_.text()).mid(position, caret_.position() - position).toString();
    QAccessibleTextUpdateEvent update(self, position, removed, typed);
    QAccessible::updateAccessibility(&update);
    self->announcedText_ = toPlainText();
    tellCaretMoved();
}

void ResultsBox::scheduleAnnouncement() {
    if (announcePending_ && QAccessible::isActive()) {
        announceTimer_.start(restBeforeAnnouncing, this);
    }
}

void ResultsBox::announceContent() {
    announceTimer_.stop();
    if (!announcePending_) {
        return;
    }
    announcePending_ = false;
    if (qtView(content_.text()) == announcedText_) {
        return;
    }
    const QString now = toPlainText();
    QAccessibleTextUpdateEvent update(this, 0, announcedText_, now);
    QAccessible::updateAccessibility(&update);
    announcedText_ = now;
    tellCaretMoved();
}

} // namespace vintrale::qt
