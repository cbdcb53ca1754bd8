/*
 * Implements the handlers' WindowLayer on the Qt main window. Each call forwards to the window or
 * to one of its controls, converting between UTF-8 std::string and QString. replaceResults clears
 * the box inside an edit block and lets the handler's writer append pieces through a BoxEdit,
 * which draws its formats from the layer's ConvertedFormats cache. attach must come before any
 * other call, since every one dereferences window_.
 */
#include "qt/window/window_layer.h"

#include "qt/results_box/results_box.h"
#include "qt/system/utf8.h"
#include "qt/window/main_window.h"
#include "qt/window/text_char_format.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

namespace vintrale {

namespace {

// Bytes below 0x80 mean the same in Latin-1 and UTF-8, so such text can be read as Latin-1 without
// decoding.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Pieces go into the box without a string of their own: ASCII (every ticket's text) goes in as
// it is, anything else is decoded.
class BoxEdit final : public ResultsEdit {
public:
    BoxEdit(ResultsBox& box, QtWindowLayer::ConvertedFormats& converted)
        : box_(box), converted_(converted) {}

    // The cached reference is handed straight to the box and not held here, so a later cache miss
    // cannot leave BoxEdit with a stale one.
    int formatIndex(const CharFormat& format) override {
        return box_.formatIndex(converted_.of(format));
    }

    void append(std::string_view text, int format) override {
        if (isAscii(text)) {
            // The Latin-1 overload appends directly when the caret sits at the end with no
            // selection, which is where replaceResults leaves it.
            box_.insertPlainText(
                QLatin1StringView(text.data(), static_cast<qsizetype>(text.size())), format);
        } else {
            box_.insertPlainText(toQString(text), format);
        }
    }

private:
    ResultsBox& box_;
    QtWindowLayer::ConvertedFormats& converted_;
};

bool sameValues(const CharFormat& a, const CharFormat& b) {
    return a.faceName == b.faceName && a.size == b.size && a.offset == b.offset &&
           a.effects == b.effects && a.color == b.color;
}

} // namespace

// A linear compare by value against at most four kept pairs; a hit returns the stored conversion
// without building a font.
const QTextCharFormat& QtWindowLayer::ConvertedFormats::of(const CharFormat& format) {
    for (const auto& [source, converted] : kept_) {
        if (sameValues(source, format)) {
            return converted;
        }
    }
    // A run asks for the same two formats at every tick; anything beyond a few is a new set.
    if (kept_.size() >= 4) {
        kept_.clear();
    }
    kept_.emplace_back(format, toTextCharFormat(format));
    return kept_.back().second;
}

std::string QtWindowLayer::caption() const {
    return toUtf8(window_->caption());
}

void QtWindowLayer::setCaption(std::string_view caption) {
    window_->setCaption(toQString(caption));
}

bool QtWindowLayer::isShownOnScreen() const {
    return window_->isShownOnScreen();
}

void QtWindowLayer::setShownOnScreen(bool shown) {
    window_->setShownOnScreen(shown);
}

void QtWindowLayer::minimise() {
    window_->showMinimized();
}

void QtWindowLayer::setButtonCaption(Button button, std::string_view caption) {
    QPushButton* pushButton = nullptr;
    switch (button) {
    case Button::startStop:
        pushButton = window_->startStopButton();
        break;
    case Button::copy:
        pushButton = window_->copyButton();
        break;
    case Button::trend:
        pushButton = window_->trendButton();
        break;
    }
    pushButton->setText(toQString(caption));
}

bool QtWindowLayer::isTimedModeChecked() const {
    return window_->timedModeCheck()->isChecked();
}

std::string QtWindowLayer::editText(EditBox box) const {
    // Any EditBox value other than seconds reads the count edit.
    const QLineEdit* edit = box == EditBox::seconds ? window_->secondsEdit() : window_->countEdit();
    return toUtf8(edit->text());
}

void QtWindowLayer::focusCountLabel() {
    window_->countLabel()->setFocus(Qt::OtherFocusReason);
}

void QtWindowLayer::replaceResults(const std::function<void(ResultsEdit&)>& write) {
    ResultsBox& box = *window_->resultsBox();
    // The edit block lets the clear and every append change only the content. endEdit settles the
    // view once, when the depth returns to zero.
    box.beginEdit();
    // Clearing leaves an empty box with the caret at 0, which equals its length, so every append
    // takes the end-of-text path.
    box.setPlainText(QString());
    BoxEdit edit(box, convertedFormats_);
    write(edit);
    box.endEdit();
}

std::string QtWindowLayer::resultsText() const {
    return toUtf8(window_->resultsBox()->toPlainText());
}

int QtWindowLayer::timerPeriod() const {
    return window_->churnTimer().period();
}

void QtWindowLayer::setTimerPeriod(int milliseconds) {
    window_->churnTimer().setPeriod(milliseconds);
}

void QtWindowLayer::postTimerExpiry() {
    window_->churnTimer().postExpiry();
}

void QtWindowLayer::runPendingEvents() {
    // Runs whatever is queued, such as a posted timer expiry or the box's deferred settling.
    QCoreApplication::processEvents();
}

void QtWindowLayer::setTrayMenuVisible(bool visible) {
    window_->setTrayMenuVisible(visible);
}

void QtWindowLayer::popUpTrayMenu() {
    // Offset by 3 pixels so the menu opens beside the pointer rather than under its tip.
    window_->trayMenu()->popup(QCursor::pos() + QPoint(3, 3));
}

void QtWindowLayer::destroyQueued() {
    window_->destroyQueued();
}

} // namespace vintrale
