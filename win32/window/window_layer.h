#pragma once

#include "common/handlers/window_layer.h"
#include "win32/results_box/box_format.h"

namespace vintrale::win32 {

class MainWindow;

// The format the results box is given for a CharFormat: sizes in twentieths of a point, the
// effects the box knows, the colour as it stands.
BoxFormat boxFormatOf(const CharFormat& format);

// The window layer over the Win32 main window. Once the window has been destroyed every property
// reads empty and writes nothing.
class WindowLayer final : public vintrale::WindowLayer {
public:
    explicit WindowLayer(MainWindow& window) : window_(window) {}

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
    // With "\r\n" line ends, as Windows programs take plain text.
    std::string resultsText() const override;

    int timerPeriod() const override;
    void setTimerPeriod(int milliseconds) override;
    void postTimerExpiry() override;
    void runPendingEvents() override;

    void setTrayMenuVisible(bool visible) override;
    void popUpTrayMenu() override;

    void destroyQueued() override;

private:
    MainWindow& window_;
};

} // namespace vintrale::win32
