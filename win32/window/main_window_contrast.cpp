// The window in high contrast: the skin steps aside, and the window answers its controls with
// the system's colours, boxes in the window colours and everything else in the button ones.

#include "win32/results_box/results_box_control.h"
#include "win32/window/main_window.h"

namespace vintrale::win32 {

namespace {

BOOL CALLBACK redrawTopLevel(HWND window, LPARAM /*unused*/) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return TRUE;
}

} // namespace

const SystemContrastSetting MainWindow::systemContrastSetting;

void MainWindow::followContrastSetting(bool coloursChanged) {
    const bool on = contrast_->highContrastOn();
    if (on == highContrast_ && !coloursChanged) {
        return;
    }
    highContrast_ = on;
    HWND window = window_.get();
    if (window == nullptr) {
        return;
    }
    if (on) {
        SetPropW(window, systemColoursMark, window);
    } else {
        RemovePropW(window, systemColoursMark);
    }
    if (ResultsBoxControl* box = resultsBox()) {
        box->setHighContrast(on);
    }
    // The edit boxes' and the results box's frames are the skin's or the system's now: their
    // frames are drawn again by whichever draws them, then everything inside.
    for (HWND control : controls_) {
        if (control != nullptr) {
            SetWindowPos(control, nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                             SWP_NOACTIVATE);
        }
    }
    // A message box up now follows the window (it asks the thread's windows), so it is drawn
    // again too.
    EnumThreadWindows(GetCurrentThreadId(), &redrawTopLevel, 0);
}

LRESULT MainWindow::systemColourOf(UINT message, HDC dc, HWND control) {
    const ControlDeclaration* declared = declarationOf(control);
    // A read-only or disabled edit box asks as a label does; it stays a box.
    const bool box = message == WM_CTLCOLOREDIT ||
                     (declared != nullptr && declared->kind == ControlKind::lineEdit);
    const int fill = box ? COLOR_WINDOW : COLOR_BTNFACE;
    SetTextColor(dc, GetSysColor(box ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(fill));
    SetBkMode(dc, OPAQUE);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(fill));
}

} // namespace vintrale::win32
