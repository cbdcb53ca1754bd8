#pragma once

#include "common/handlers/window_layer.h"

#include <QTextCharFormat>
#include <utility>
#include <vector>

namespace vintrale {

class MainWindow;

// The window layer over the Qt main window: each property maps onto the control that holds it.
class QtWindowLayer final : public WindowLayer {
public:
    // The window comes later than the handlers, which are made with the program; nothing is asked
    // of the layer before it is attached.
    void attach(MainWindow& window) { window_ = &window; }

    std::string caption() const override;
    void setCaption(std::string_view caption) override;
    bool isShownOnScreen() const override;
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

    void setTrayMenuVisible(bool visible) override;
    void popUpTrayMenu() override;

    void destroyQueued() override;

    // CharFormats converted for the box, kept while their values stay: a run converts the same
    // two formats ten times a second, and each conversion builds a font.
    class ConvertedFormats {
    public:
        const QTextCharFormat& of(const CharFormat& format);

    private:
        std::vector<std::pair<CharFormat, QTextCharFormat>> kept_;
    };

private:
    MainWindow* window_ = nullptr;
    ConvertedFormats convertedFormats_;
};

} // namespace vintrale
