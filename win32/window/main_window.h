#pragma once

#include "common/handlers/program_events.h"
#include "common/handlers/window_layer.h"
#include "common/window/window_declaration.h"
#include "win32/results_box/box_format.h"
#include "win32/system/contrast_setting.h"
#include "win32/system/holders.h"
#include "win32/window/announcer.h"
#include "win32/window/period_timer.h"

#include <array>
#include <functional>
#include <string>
#include <windows.h>

namespace vintrale::win32 {

class ResultsBoxControl;

// The format the results box is given for a CharFormat: sizes in twentieths of a point, the
// effects the box knows, the colour as it stands.
BoxFormat boxFormatOf(const CharFormat& format);

// The program's one window, built from its declaration with real Win32 controls. Handlers reach
// it only as their window layer, each property on the control that holds it
// (main_window_layer.cpp); once the window has been destroyed every property reads empty and
// writes nothing. The window itself provides Enter, Esc, Tab, F1 and moving by its background.
class MainWindow final : public vintrale::WindowLayer {
public:
    static constexpr UINT destroyMessage = WM_APP + 2;
    static constexpr UINT showWindowItemId = 1001;
    static constexpr UINT exitItemId = 1002;

    explicit MainWindow(HINSTANCE instance);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Where the window, its controls, its timer and its tray menu raise their events; the
    // session's query and end come to the window too.
    ProgramEvents& events() { return events_; }

    // Creates the window and its controls, hidden, centred on the screen; false when the
    // window could not be made, and creationFailure() says at which call.
    bool create();
    // The call that stopped create() and what GetLastError said right after it (0 for a check
    // of our own rather than a call); an empty call while nothing failed.
    struct CreationFailure {
        std::string call;
        DWORD error = ERROR_SUCCESS;
    };
    const CreationFailure& creationFailure() const { return creationFailure_; }
    // Raises created while still hidden, then shows and activates the window unless it went.
    void load();

    // Where the window learns whether high contrast is on: the system, unless a test gives it
    // another. Asked when the window is made and whenever the system says the setting or its
    // colours changed; the setting must outlive the window.
    void setContrastSetting(const ContrastSetting& setting) { contrast_ = &setting; }
    // While it is on the skin steps aside and every control draws in the system's colours.
    bool highContrast() const { return highContrast_; }

    // Null once the window has been destroyed.
    HWND handle() const { return window_.get(); }
    HWND control(ControlRole role) const;
    HWND control(std::string_view name) const;
    ResultsBoxControl* resultsBox() const;
    PeriodTimer& churnTimer() { return timer_; }
    // The font of the window and of every control but the results box.
    HFONT font() const;
    // The dpi the window is laid out for: its monitor's, as Windows last told it.
    int dpi() const { return dpi_; }
    HMENU menuBar() const { return menuBar_.get(); }
    HMENU trayMenu() const { return trayMenu_; }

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
    // With "\r\n" line ends, as Windows programs take plain text.
    std::string resultsText() const override;

    int timerPeriod() const override;
    void setTimerPeriod(int milliseconds) override;
    void postTimerExpiry() override;
    void runPendingEvents() override;
    // The tickets, said to a screen reader as the results box's: the focus stays where it is.
    void announce(std::string_view text) override;

    // A hidden top-level menu leaves the menu bar; with nothing left there the bar goes too.
    void setTrayMenuVisible(bool visible) override;
    bool isTrayMenuVisible() const;
    // The window that owns the tray menu while it is up: the tray icon's own. Without one the
    // main window owns it.
    void setTrayMenuOwner(HWND owner) { trayMenuOwner_ = owner; }
    // The tray menu at the cursor, 3 pixels right and down; a chosen item raises its event.
    void popUpTrayMenu() override;
    // Queued destruction: after the current handler returns the window goes, without a close
    // query.
    void destroyQueued() override;
    // The control that had the focus last, which gets it back when the window is activated.
    void focusControl(HWND control);
    // Puts every control at its declared place and size at the window's dpi; an edit box whose
    // font needs more height grows (fittedEditBox). Done for every dpi and font the window takes.
    void placeControls();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK controlProcedure(HWND control, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR id, DWORD_PTR self);
    // The window comes from the procedure: while the destructor ends it, window_ is empty already.
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    bool createControls();
    // Keeps the failed call and the thread's last error; false.
    bool failedAt(std::string call, DWORD error);
    bool onKey(HWND from, WPARAM key);
    void moveFocus(HWND from, bool forward);
    void onCommand(WPARAM wParam, LPARAM lParam);
    void onDpiChanged(WPARAM dpis, const RECT* suggested);
    LRESULT colourOf(UINT message, HDC dc, HWND control);
    LRESULT systemColourOf(UINT message, HDC dc, HWND control);
    // Asks the setting again; draws everything again when it changed or the colours did.
    void followContrastSetting(bool coloursChanged);
    const ControlDeclaration* declarationOf(HWND control) const;
    void fitOuterSize();
    // Lays the window out for a dpi: the font, every control's place and size, the icons. The
    // window's own size is the caller's.
    void layOutForDpi(int dpi);
    void loadIcons();

    HINSTANCE instance_;
    ProgramEvents events_;
    OwnedWindow window_; // released when the window ends itself
    std::array<HWND, mainWindowControls.size()> controls_{};
    MenuHandle menuBar_;
    HMENU trayMenu_ = nullptr; // the bar's submenu, destroyed with it
    HWND trayMenuOwner_ = nullptr;
    GdiObject<HFONT> font_; // empty: the stock GUI font, which is not ours to delete
    int dpi_ = declaredDpi;
    IconHandle bigIcon_;
    IconHandle smallIcon_;
    HCURSOR handCursor_ = nullptr;
    PeriodTimer timer_;
    Announcer announcer_;
    HWND lastFocus_ = nullptr;
    bool destroyRequested_ = false;
    const ContrastSetting* contrast_ = &systemContrastSetting;
    bool highContrast_ = false;
    static const SystemContrastSetting systemContrastSetting;
    CreationFailure creationFailure_;
};

} // namespace vintrale::win32
