/*
 * Small event filters and a palette change that alter how the window's controls take keys,
 * input-method text, font and style changes, and mouse presses. Each filter is a QObject watching
 * its control; returning true drops the event before the control sees it, otherwise the base
 * filter passes it on.
 */
#include "qt/window/control_behaviours.h"

#include "common/window/count_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <string>

namespace vintrale::qt {

// Return and keypad Enter with Ctrl, Shift or Alt are dropped; Meta alone passes.
bool PlainEnterOnly::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool modified =
            (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) != 0;
        if (enter && modified) {
            return true; // nor does the window answer it: swallowed here
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TypedCountFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
            return false; // shortcuts such as Ctrl+V, not typed characters
        }
        // Whole characters, so one beyond the Basic Multilingual Plane is judged as one.
        const QList<uint> typed = key->text().toUcs4();
        // A press with no text, such as an arrow, passes; otherwise its first character decides,
        // and one keptInCountBox refuses is dropped.
        return !typed.isEmpty() && !keptInCountBox(static_cast<char32_t>(typed.front()));
    }
    if (event->type() == QEvent::InputMethod) {
        // A commit is text, never a key: only the count's own characters stay.
        auto* composed = static_cast<QInputMethodEvent*>(event);
        std::u32string kept;
        // Only isCountCharacter characters are copied; the event itself is never dropped, as a
        // commit carries no key.
        for (const uint character : composed->commitString().toUcs4()) {
            if (isCountCharacter(static_cast<char32_t>(character))) {
                kept.push_back(static_cast<char32_t>(character));
            }
        }
        const QString keptText = QString::fromStdU32String(kept);
        // Rewritten only when something was left out, keeping the commit's replacement range
        // unchanged.
        if (keptText != composed->commitString()) {
            composed->setCommitString(keptText, composed->replacementStart(),
                                      composed->replacementLength());
        }
    }
    return QObject::eventFilter(watched, event);
}

// The parent's declared height is read once here and reused by every later fit.
EditBoxHeight::EditBoxHeight(QLineEdit* edit, const ControlDeclaration& declared)
    : QObject(edit), edit_(edit), declared_{declared.place, declared.size},
      parentHeight_(declaredParentHeight(declared)) {
    edit->installEventFilter(this);
    fit();
}

bool EditBoxHeight::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fit();
    }
    return QObject::eventFilter(watched, event);
}

void EditBoxHeight::fit() {
    // Frame width per edge from the style; with the font's line height fittedEditBox turns the
    // declared box into the one placed.
    const int edge = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    const ControlBox box =
        fittedEditBox(declared_, parentHeight_, QFontMetrics(edit_->font()).height(), edge);
    edit_->setGeometry(box.place.x, box.place.y, box.size.width, box.size.height);
}

BackgroundDrag::BackgroundDrag(QWidget& window) : QObject(&window), window_(window) {}

void BackgroundDrag::addSurface(QWidget* surface) {
    surfaces_.append(surface);
    surface->installEventFilter(this);
}

bool BackgroundDrag::eventFilter(QObject* watched, QEvent* event) {
    // Without a native window handle, as before the window is first shown, the press is not
    // consumed and reaches the surface.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        surfaces_.contains(watched) && window_.windowHandle() != nullptr) {
        window_.windowHandle()->startSystemMove();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void hideInactiveSelection(QWidget* widget) {
    QPalette palette = widget->palette();
    // Inactive highlight takes the base brush, so while the widget lacks focus a selection is
    // drawn on the ordinary background.
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, palette.brush(QPalette::Base));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::NoBrush);
    widget->setPalette(palette);
}

} // namespace vintrale::qt
