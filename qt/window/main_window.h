#pragma once

#include "common/handlers/program_events.h"
#include "common/handlers/window_layer.h"
#include "common/window/window_declaration.h"
#include "qt/window/high_contrast_look.h"
#include "qt/window/period_timer.h"
#include "qt/window/text_formats.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace vintrale::qt {

class Announcer;
class ResultsBox;

// The program's one window, built from its declaration. Handlers reach it only as their window
// layer, each property on the control that holds it (main_window_layer.cpp); what happens to it
// they hear of through events(). The window itself provides Enter, Esc, Tab, F1 and background
// dragging.
class MainWindow : public QWidget, public WindowLayer {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Where the window, its buttons, its timer and its tray menu raise their events.
    ProgramEvents& events() { return events_; }

    // Raises created while still hidden, then shows and activates the window unless a handler
    // of created asked for its destruction.
    void load();
    // The desktop asks for high contrast, or no longer does; at once, during a run too.
    void setHighContrast(bool on) { contrastLook_.set(on); }
    bool isHighContrast() const { return contrastLook_.isOn(); }

    std::string caption() const override;
    void setCaption(std::string_view caption) override;
    bool isShownOnScreen() const override;
    // true shows and activates the window at its current size and place; false hides it.
    void setShownOnScreen(bool shown) override;
    void minimise() override;

    void setButtonCaption(Button button, std::string_view caption) override;
    bool isTimedModeChecked() const override;
    std::string editText(EditBox box) const override;
    void focusCountLabel() override;

    void replaceResults(const std::function<void(ResultsEdit&)>& write) override;
    std::string resultsText() const override;

    int timerPeriod() const override;
    void setTimerPeriod(int milliseconds) override;
    void postTimerExpiry() override;
    void runPendingEvents() override;

    // A hidden top-level menu leaves the menu bar; with nothing left there the bar goes too.
    void setTrayMenuVisible(bool visible) override;
    void popUpTrayMenu() override;

    // Queued destruction: after the current handler returns, the window is closed for good,
    // without a close query. Closed for good, the window is gone as far as the program is
    // concerned: destroying is raised, the timer stops, the window hides and closedForGood()
    // ends the program. The widget itself stays, hidden, until the program that owns it ends, so
    // nothing that holds it dangles.
    void destroyQueued() override;
    void announce(std::string_view text) override;
    bool isClosedForGood() const { return closedForGood_; }

    // The declared controls, by the role they play. Their object names are the declared names.
    QPushButton* startStopButton() const { return startStopButton_; } // 按钮1
    QPushButton* copyButton() const { return copyButton_; }           // 按钮2
    QPushButton* trendButton() const { return trendButton_; }         // 按钮3
    QLineEdit* secondsEdit() const { return secondsEdit_; }           // 编辑框1
    QLineEdit* countEdit() const { return countEdit_; }               // 编辑框2
    QCheckBox* timedModeCheck() const { return timedModeCheck_; }     // 选择框1
    QLabel* countLabel() const { return countLabel_; }                // 标签1
    ResultsBox* resultsBox() const { return resultsBox_; }            // 超级编辑框1
    PeriodTimer& churnTimer() { return churnTimer_; }                 // 时钟1

    QMenu* trayMenu() const { return trayMenu_; } // 托盘菜单
    QAction* showWindowItem() const { return showWindowItem_; }
    QAction* exitItem() const { return exitItem_; }

    // Asks the close query as a close request does; true when the window was destroyed.
    bool requestClose();

signals:
    void closedForGood();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildControls();
    void takeRole(ControlRole role, QWidget* widget);
    void raiseEventsFromControls();
    void fitOuterSizeToFrame();
    void closeForGood();
    void forgetIconicStart();

    ProgramEvents events_;
    QMenuBar* menuBar_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    QAction* showWindowItem_ = nullptr;
    QAction* exitItem_ = nullptr;

    QPushButton* startStopButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* trendButton_ = nullptr;
    QLineEdit* secondsEdit_ = nullptr;
    QLineEdit* countEdit_ = nullptr;
    QCheckBox* timedModeCheck_ = nullptr;
    QLabel* countLabel_ = nullptr;
    ResultsBox* resultsBox_ = nullptr;
    PeriodTimer churnTimer_;
    Announcer* announcer_ = nullptr;
    ConvertedFormats convertedFormats_;
    HighContrastLook contrastLook_{*this};

    bool destroyQueued_ = false;
    bool closedForGood_ = false;
};

} // namespace vintrale::qt
