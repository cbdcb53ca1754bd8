#include "qt/results_box/results_box.h"
#include "qt/system/utf8.h"
#include "qt/window/announcer.h"
#include "qt/window/main_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

namespace vintrale::qt {

namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Pieces go into the box without a string of their own: ASCII (every ticket's text) goes in as
// it is, anything else is decoded.
class BoxEdit final : public ResultsEdit {
public:
    BoxEdit(ResultsBox& box, ConvertedFormats& converted) : box_(box), converted_(converted) {}

    int formatIndex(const CharFormat& format) override {
        return box_.formatIndex(converted_.of(format));
    }

    void append(std::string_view text, int format) override {
        if (isAscii(text)) {
            box_.insertPlainText(
                QLatin1StringView(text.data(), static_cast<qsizetype>(text.size())), format);
        } else {
            box_.insertPlainText(toQString(text), format);
        }
    }

private:
    ResultsBox& box_;
    ConvertedFormats& converted_;
};

} // namespace

std::string MainWindow::caption() const {
    return toUtf8(windowTitle());
}

void MainWindow::setCaption(std::string_view caption) {
    setWindowTitle(toQString(caption));
}

// A window minimised once and restored by the window manager (from the task bar) keeps "start
// iconic" in its X11 hints: Qt saw no state change of its own and rewrites the hints only on one.
// Shown again after a hiding, it would come back minimised, out of sight. A change while it is
// off the screen rewrites them.
void MainWindow::forgetIconicStart() {
    if (QWindow* native = windowHandle()) {
        native->setWindowStates(Qt::WindowMinimized);
        native->setWindowStates(Qt::WindowNoState);
    }
}

bool MainWindow::isShownOnScreen() const {
    return isVisible();
}

void MainWindow::setShownOnScreen(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    if (isMinimized()) {
        showNormal();
    } else {
        if (!isVisible()) {
            forgetIconicStart();
        }
        show();
    }
    raise();
    activateWindow();
}

void MainWindow::minimise() {
    showMinimized();
}

void MainWindow::setButtonCaption(Button button, std::string_view caption) {
    QPushButton* pushButton = nullptr;
    switch (button) {
    case Button::startStop:
        pushButton = startStopButton_;
        break;
    case Button::copy:
        pushButton = copyButton_;
        break;
    case Button::trend:
        pushButton = trendButton_;
        break;
    }
    pushButton->setText(toQString(caption));
    if (pushButton->hasFocus()) {
        retellFocus(pushButton);
    }
}

bool MainWindow::isTimedModeChecked() const {
    return timedModeCheck_->isChecked();
}

std::string MainWindow::editText(EditBox box) const {
    const QLineEdit* edit = box == EditBox::seconds ? secondsEdit_ : countEdit_;
    return toUtf8(edit->text());
}

void MainWindow::focusCountLabel() {
    countLabel_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::replaceResults(const std::function<void(ResultsEdit&)>& write) {
    ResultsBox& box = *resultsBox_;
    box.beginEdit();
    box.setPlainText(QString());
    BoxEdit edit(box, convertedFormats_);
    write(edit);
    box.endEdit();
}

std::string MainWindow::resultsText() const {
    return toUtf8(resultsBox_->toPlainText());
}

int MainWindow::timerPeriod() const {
    return churnTimer_.period();
}

void MainWindow::setTimerPeriod(int milliseconds) {
    churnTimer_.setPeriod(milliseconds);
}

void MainWindow::postTimerExpiry() {
    churnTimer_.postExpiry();
}

void MainWindow::runPendingEvents() {
    QCoreApplication::processEvents();
}

// A menu bar, even hidden, watches every event of the window it sits on (for the Alt key), ten
// times a second during a run; so the bar exists only while it has a menu to show.
void MainWindow::setTrayMenuVisible(bool visible) {
    trayMenu_->menuAction()->setVisible(visible);
    if (!visible) {
        if (menuBar_ != nullptr) {
            menuBar_->hide();
            menuBar_->deleteLater(); // it may be the bar's own click that hides it
            menuBar_ = nullptr;
        }
        return;
    }
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        menuBar_->addMenu(trayMenu_);
    }
    menuBar_->setVisible(true);
}

void MainWindow::popUpTrayMenu() {
    trayMenu_->popup(QCursor::pos() + QPoint(3, 3));
}

void MainWindow::announce(std::string_view text) {
    announcer_->say(toQString(text));
}

void MainWindow::destroyQueued() {
    destroyQueued_ = true;
    QMetaObject::invokeMethod(this, &MainWindow::closeForGood, Qt::QueuedConnection);
}

} // namespace vintrale::qt
