#include "qt/system/message_box.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace vintrale::qt {

namespace {

MessageBoxScript& installedScript() {
    static MessageBoxScript script;
    return script;
}

int& openBoxes() {
    static int count = 0;
    return count;
}

// Counts a box from the moment it waits for its answer until it has one.
class OpenBoxScope {
public:
    OpenBoxScope() { ++openBoxes(); }
    ~OpenBoxScope() { --openBoxes(); }
    OpenBoxScope(const OpenBoxScope&) = delete;
    OpenBoxScope& operator=(const OpenBoxScope&) = delete;
};

// A question the player has to answer with one of its buttons: Esc and the close button (or
// Alt+F4) leave it up. Left to QMessageBox, both would press No, and No to the close question
// ends the program.
class QuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

QMessageBox::Icon iconFor(MessageStyle style) {
    switch (style) {
    case MessageStyle::error:
        return QMessageBox::Critical;
    case MessageStyle::warning:
        return QMessageBox::Warning;
    case MessageStyle::information:
    case MessageStyle::askYesNo:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void setMessageBoxScript(MessageBoxScript script) {
    installedScript() = std::move(script);
}

int messageBoxesOpen() {
    return openBoxes();
}

MessageAnswer showMessageBox(const QString& text, const QString& caption, MessageStyle style) {
    const OpenBoxScope open;
    if (installedScript()) {
        return installedScript()({text, caption, style});
    }
    if (style == MessageStyle::askYesNo) {
        QuestionBox box(iconFor(style), caption, text);
        box.setWindowModality(Qt::ApplicationModal);
        QPushButton* yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == yes ? MessageAnswer::yes : MessageAnswer::no;
    }
    QMessageBox box(iconFor(style), caption, text);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MessageAnswer::ok;
}

} // namespace vintrale::qt
