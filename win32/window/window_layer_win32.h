#pragma once

#include "handlers/window_layer.h"

#include <windows.h>

namespace vintrale {

// The window layer over the Win32 main window.
class Win32WindowLayer final : public WindowLayer {
public:
    Win32WindowLayer() = default;

    // The main window once it exists; until then every property reads empty and writes nothing.
    void attach(HWND window) { window_ = window; }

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

private:
    HWND window_ = nullptr;
    int timerPeriod_ = 0;
};

} // namespace vintrale
