#include "qt/window/main_window.h"

#include "common/core/char_format.h"
#include "common/window/tab_cycle.h"
#include "common/window/window_declaration.h"
#include "qt/results_box/results_box.h"
#include "qt/system/carried_files.h"
#include "qt/system/utf8.h"
#include "qt/window/accessible_names.h"
#include "qt/window/announcer.h"
#include "qt/window/control_behaviours.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <limits>
#include <map>
#include <utility>

namespace vintrale::qt {

namespace {

// The declaration's texts and lengths as Qt takes them. Qt lays out in device-independent pixels,
// so the lengths at 96 dpi are its own at every scale.
QString text(std::string_view utf8) {
    return toQString(utf8);
}

QSize qtSize(Extent size) {
    return {size.width, size.height};
}

QRect qtGeometry(const ControlDeclaration& declared) {
    return {declared.place.x, declared.place.y, declared.size.width, declared.size.height};
}

QWidget* createControl(const ControlDeclaration& declared) {
    switch (declared.kind) {
    case ControlKind::transparentLabel:
    case ControlKind::label:
        return new QLabel(text(declared.text));
    case ControlKind::lineEdit:
        return new QLineEdit(text(declared.text));
    case ControlKind::checkBox:
        return new CheckBox(text(declared.text));
    case ControlKind::groupBox:
        return new QGroupBox(text(declared.text));
    case ControlKind::richTextBox:
        return new ResultsBox(text(declared.text));
    case ControlKind::pushButton:
        return new QPushButton(text(declared.text));
    case ControlKind::timer:
        return nullptr; // the timer is an object of the window, not a widget
    }
    return nullptr;
}

void setWhiteEditColours(QLineEdit* edit) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    edit->setPalette(palette);
}

void applyKindSettings(QWidget* widget, ControlKind kind) {
    // A press a control keeps never reaches the group box or background beneath.
    widget->setAttribute(Qt::WA_NoMousePropagation, !pressesReachTheBackground(kind));
    switch (kind) {
    case ControlKind::transparentLabel:
    case ControlKind::label: {
        auto* label = static_cast<QLabel*>(widget);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        // Only the opaque label paints the button face behind its text.
        label->setAutoFillBackground(kind == ControlKind::label);
        break;
    }
    case ControlKind::lineEdit:
        // Qt cuts at 32,767 characters by default; a long paste must stay whole.
        static_cast<QLineEdit*>(widget)->setMaxLength(std::numeric_limits<int>::max());
        setWhiteEditColours(static_cast<QLineEdit*>(widget));
        hideInactiveSelection(widget);
        break;
    case ControlKind::pushButton: {
        auto* button = static_cast<QPushButton*>(widget);
        button->setAutoDefault(true); // Enter on a focused button clicks it
        button->installEventFilter(new PlainEnterOnly(button));
        button->setCursor(Qt::PointingHandCursor);
        break;
    }
    case ControlKind::richTextBox: {
        // Wraps at the box's width, at a blank where it can, and Tab moves the focus on.
        auto* box = static_cast<ResultsBox*>(widget);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setFont(QFont(toQString(songTypeface), 9));
        hideInactiveSelection(widget);
        break;
    }
    case ControlKind::checkBox:
    case ControlKind::groupBox:
    case ControlKind::timer:
        break;
    }
}

// Where the window's outer frame, at its declared size, sits centred on the primary screen.
QPoint centredOnPrimaryScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.x() + (screen.width() - mainWindowOuterSize.width) / 2,
            screen.y() + (screen.height() - mainWindowOuterSize.height) / 2};
}

} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(text(mainWindowCaption));
    setWindowIcon(QIcon(QString::fromLatin1(windowIconResource)));
    setFixedSize(qtSize(mainWindowOuterSize));

    // The menu is the window's own; the bar only shows it while it is visible.
    trayMenu_ = new QMenu(text(trayMenuTitle), this);
    showWindowItem_ = trayMenu_->addAction(text(showWindowItemText));
    exitItem_ = trayMenu_->addAction(text(exitItemText));
    setTrayMenuVisible(true);

    buildControls();
    nameControlsForAssistiveTechnology(*this);
    announcer_ = new Announcer(this);
    raiseEventsFromControls();

    move(centredOnPrimaryScreen());
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    std::map<std::string_view, QWidget*> byName;
    for (const ControlDeclaration& declared : mainWindowControls) {
        if (QWidget* widget = createControl(declared)) {
            widget->setObjectName(text(declared.name));
            byName[declared.name] = widget;
        } else if (declared.kind == ControlKind::timer) {
            churnTimer_.setObjectName(text(declared.name));
        }
    }
    auto* drag = new BackgroundDrag(*this);
    for (const ControlDeclaration& declared : mainWindowControls) {
        const auto found = byName.find(declared.name);
        if (found == byName.end()) {
            continue;
        }
        QWidget* widget = found->second;
        widget->setParent(declared.parent.empty() ? this : byName.at(declared.parent));
        widget->setGeometry(qtGeometry(declared));
        applyKindSettings(widget, declared.kind);
        if (declared.kind == ControlKind::lineEdit) {
            new EditBoxHeight(static_cast<QLineEdit*>(widget), declared);
        }
        if (pressesReachTheBackground(declared.kind)) {
            drag->addSurface(widget);
        }
        takeRole(declared.role, widget);
    }
    drag->addSurface(this);

    countEdit_->setAlignment(Qt::AlignCenter);
    countEdit_->installEventFilter(new TypedCountFilter(countEdit_));
    // The label is given the focus when the window opens, yet stays out of the Tab cycle, and a
    // press on it (which moves the window) leaves the focus where it was.
    countLabel_->setFocusPolicy(Qt::NoFocus);
}

void MainWindow::raiseEventsFromControls() {
    connect(showWindowItem_, &QAction::triggered, this,
            [this] { raiseEvent(events_.showWindowSelected); });
    connect(exitItem_, &QAction::triggered, this, [this] { raiseEvent(events_.exitSelected); });
    const std::pair<Button, QPushButton*> buttons[] = {
        {Button::startStop, startStopButton_},
        {Button::copy, copyButton_},
        {Button::trend, trendButton_},
    };
    for (const auto& [role, pushButton] : buttons) {
        // A lambda takes a copy, not the structured binding itself.
        connect(pushButton, &QPushButton::clicked, this,
                [this, button = role] { raiseEvent(events_.clicked, button); });
    }
    connect(&churnTimer_, &PeriodTimer::expired, this,
            [this] { raiseEvent(events_.timerExpired); });
}

// Every role is declared once, on a control of the kind it needs: the declaration's own check
// holds the table to that, so no pointer here is left null.
void MainWindow::takeRole(ControlRole role, QWidget* widget) {
    switch (role) {
    case ControlRole::none:
        return;
    case ControlRole::startStopButton:
        startStopButton_ = qobject_cast<QPushButton*>(widget);
        return;
    case ControlRole::copyButton:
        copyButton_ = qobject_cast<QPushButton*>(widget);
        return;
    case ControlRole::trendButton:
        trendButton_ = qobject_cast<QPushButton*>(widget);
        return;
    case ControlRole::secondsEdit:
        secondsEdit_ = qobject_cast<QLineEdit*>(widget);
        return;
    case ControlRole::countEdit:
        countEdit_ = qobject_cast<QLineEdit*>(widget);
        return;
    case ControlRole::timedModeCheck:
        timedModeCheck_ = qobject_cast<QCheckBox*>(widget);
        return;
    case ControlRole::countLabel:
        countLabel_ = qobject_cast<QLabel*>(widget);
        return;
    case ControlRole::resultsBox:
        resultsBox_ = qobject_cast<ResultsBox*>(widget);
        return;
    }
}

void MainWindow::load() {
    raiseEvent(events_.created);
    // The skin was laid over the application just now; before the window is first drawn.
    contrastLook_.setAsideNewSheet();
    if (!closedForGood_) {
        setShownOnScreen(true);
    }
}

bool MainWindow::requestClose() {
    return close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closedForGood_ || destroyQueued_) {
        event->accept();
        return;
    }
    if (events_.closeQuery && !events_.closeQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    closeForGood();
}

void MainWindow::closeForGood() {
    if (closedForGood_) {
        return;
    }
    closedForGood_ = true;
    raiseEvent(events_.destroying);
    churnTimer_.setPeriod(0);
    hide();
    emit closedForGood();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) != 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        requestClose();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // No focused button took the key: the first enabled button in creation order answers.
        for (const ControlDeclaration& declared : mainWindowControls) {
            auto* button = declared.kind == ControlKind::pushButton
                               ? findChild<QPushButton*>(text(declared.name))
                               : nullptr;
            if (button != nullptr && button->isEnabled()) {
                button->click();
                break;
            }
        }
        return;
    case Qt::Key_F1:
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool MainWindow::focusNextPrevChild(bool next) {
    const QWidget* current = focusWidget();
    const std::string from = current != nullptr ? toUtf8(current->objectName()) : std::string();
    const auto target = tabTarget(from, next, [this](std::string_view name) {
        const auto* widget = findChild<QWidget*>(text(name));
        return widget != nullptr && widget->isVisible() && widget->isEnabled();
    });
    if (target) {
        findChild<QWidget*>(text(*target))
            ->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    // The window takes Tab and Shift+Tab even where they move nothing (Shift+Tab on 标签1).
    return true;
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitOuterSizeToFrame();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitOuterSizeToFrame();
}

// The outer size is what is declared, frame included. The frame is known only once the window
// manager has framed the window, so the client shrinks then, once, and the window is centred
// again at its final size.
void MainWindow::fitOuterSizeToFrame() {
    if (windowHandle() == nullptr) {
        return;
    }
    const QMargins frame = windowHandle()->frameMargins();
    // No frame yet (or none at all, without a window manager): the declared size stands as it
    // is. A window shown again from the tray reads no frame until it is framed anew, and must not
    // grow in between.
    if (frame.isNull()) {
        return;
    }
    const QSize client(mainWindowOuterSize.width - frame.left() - frame.right(),
                       mainWindowOuterSize.height - frame.top() - frame.bottom());
    if (client == size()) {
        return;
    }
    setFixedSize(client);
    move(centredOnPrimaryScreen());
}

} // namespace vintrale::qt
