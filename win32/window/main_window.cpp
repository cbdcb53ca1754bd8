#include "win32/window/main_window.h"

#include "common/window/accessible_names.h"
#include "common/window/edit_box_fit.h"
#include "win32/results_box/results_box_control.h"
#include "win32/system/display_dpi.h"
#include "win32/system/resource_ids.h"
#include "win32/system/wide_text.h"

#include <commctrl.h>
#include <utility>

namespace vintrale::win32 {

namespace {

constexpr const wchar_t* windowClassName = L"VintraleMainWindow";
constexpr int firstControlId = 100;

// MAKEINTRESOURCEW without its cast.
LPCWSTR resourceName(int id) {
    return reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(id));
}

struct Kind {
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle;
};

// What each kind of control is made of. Every control clips its siblings, so a control drawn
// above a group box is never painted over by it.
Kind kindOf(const ControlDeclaration& declared) {
    constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (declared.kind) {
    case ControlKind::transparentLabel:
        // SS_NOTIFY: it takes its presses, so a press on it does not move the window.
        return {L"STATIC", child | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX | SS_NOTIFY, 0};
    case ControlKind::label:
        return {L"STATIC", child | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, 0};
    case ControlKind::lineEdit:
        if (declared.role == ControlRole::countEdit) {
            return {L"EDIT", child | WS_TABSTOP | WS_BORDER | ES_CENTER | ES_AUTOHSCROLL, 0};
        }
        return {L"EDIT", child | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::checkBox:
        return {L"BUTTON", child | WS_TABSTOP | BS_AUTOCHECKBOX | BS_LEFT | BS_VCENTER, 0};
    case ControlKind::groupBox:
        return {L"BUTTON", child | BS_GROUPBOX, 0};
    case ControlKind::richTextBox:
        return {ResultsBoxControl::className, child | WS_TABSTOP | WS_VSCROLL | WS_BORDER, 0};
    case ControlKind::pushButton:
        return {L"BUTTON",
                child | WS_TABSTOP | BS_DEFPUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE, 0};
    case ControlKind::timer:
        break;
    }
    return {nullptr, 0, 0};
}

// The system's default GUI font: the one Windows draws its own message boxes and dialogs in, at
// the size the player chose for them, at the window's dpi. Null when the system does not say; the
// stock GUI font stands in then.
HFONT makeSystemGuiFont(int dpi) {
    LOGFONTW font{};
    if (!messageFontAtDpi(dpi, font)) {
        return nullptr;
    }
    return CreateFontIndirectW(&font);
}

// The height of one line of the font a control draws in, in device pixels.
int lineHeightOf(HWND control) {
    auto* font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (font == nullptr) {
        font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); // what a control without one uses
    }
    const WindowDc dc = WindowDc::client(control);
    if (!dc) {
        return 0;
    }
    const SelectedObject selected(dc.get(), font);
    TEXTMETRICW metrics{};
    return GetTextMetricsW(dc.get(), &metrics) != FALSE ? static_cast<int>(metrics.tmHeight) : 0;
}

// The window's icon at a size of the dpi: the image of the icon nearest that size, scaled to it.
HICON windowIcon(HINSTANCE instance, int size) {
    return static_cast<HICON>(LoadImageW(instance, resourceName(VINTRALE_ICON_WINDOW), IMAGE_ICON,
                                         size, size, LR_DEFAULTCOLOR));
}

} // namespace

MainWindow::MainWindow(HINSTANCE instance)
    : instance_(instance), timer_([this] { raiseEvent(events_.timerExpired); }) {}

MainWindow::~MainWindow() {
    // Whatever the events reach may be gone already; the window's end raises none of them.
    events_ = {};
    // Before the menu, icons and font it uses.
    window_.reset();
}

bool MainWindow::failedAt(std::string call, DWORD error) {
    creationFailure_ = {std::move(call), error};
    return false;
}

bool MainWindow::create() {
    if (!ResultsBoxControl::registerClass(instance_)) {
        return failedAt("RegisterClassExW (results box)", GetLastError());
    }
    // The class's icons are those of the system's dpi; the window sets its own for its dpi.
    auto* bigIcon = static_cast<HICON>(LoadImageW(
        instance_, resourceName(VINTRALE_ICON_WINDOW), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
        GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED));
    auto* smallIcon = static_cast<HICON>(LoadImageW(
        instance_, resourceName(VINTRALE_ICON_WINDOW), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(instance_, windowClassName, &existing) == FALSE) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = procedure;
        windowClass.cbWndExtra = sizeof(LONG_PTR); // the window's own, for its object
        windowClass.hInstance = instance_;
        windowClass.hIcon = bigIcon;
        windowClass.hIconSm = smallIcon;
        windowClass.hCursor = LoadCursorW(nullptr, resourceName(32512)); // the arrow
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = windowClassName;
        if (RegisterClassExW(&windowClass) == 0) {
            return failedAt("RegisterClassExW", GetLastError());
        }
    }
    handCursor_ = LoadCursorW(nullptr, resourceName(32649)); // the pointing hand

    menuBar_.reset(CreateMenu());
    trayMenu_ = CreatePopupMenu();
    AppendMenuW(trayMenu_, MF_STRING, showWindowItemId, wideText(showWindowItemText).c_str());
    AppendMenuW(trayMenu_, MF_STRING, exitItemId, wideText(exitItemText).c_str());
    AppendMenuW(menuBar_.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(trayMenu_),
                wideText(trayMenuTitle).c_str());

    const HWND made =
        CreateWindowExW(0, windowClassName, wideText(mainWindowCaption).c_str(),
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, mainWindowOuterSize.width,
                        mainWindowOuterSize.height, nullptr, menuBar_.get(), instance_, this);
    if (made == nullptr) {
        return failedAt("CreateWindowExW", GetLastError());
    }
    // Only the made window knows the dpi of the screen it is on.
    dpi_ = dpiOfWindow(window_.get());
    const Extent outer = atDpi(mainWindowOuterSize, dpi_);
    // Centred on the whole primary screen, not its work area.
    SetWindowPos(window_.get(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - outer.width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - outer.height) / 2, outer.width, outer.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    fitOuterSize();
    timer_.attach(window_.get());
    if (!createControls()) {
        return false;
    }
    layOutForDpi(dpi_);
    followContrastSetting(false);
    return true;
}

void MainWindow::layOutForDpi(int dpi) {
    dpi_ = dpi;
    // The old font is deleted only once no control holds it.
    GdiObject<HFONT> previous = std::move(font_);
    font_.reset(makeSystemGuiFont(dpi_));
    for (std::size_t index = 0; index < mainWindowControls.size(); ++index) {
        if (controls_[index] != nullptr) {
            SendMessageW(controls_[index], WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
        }
    }
    previous.reset();
    placeControls();
    if (ResultsBoxControl* box = resultsBox()) {
        box->setDpi(dpi_);
    }
    loadIcons();
    // The fonts were set without a redraw: the controls paint again in theirs.
    RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::placeControls() {
    for (std::size_t index = 0; index < mainWindowControls.size(); ++index) {
        if (controls_[index] == nullptr) {
            continue;
        }
        const ControlDeclaration& declared = mainWindowControls[index];
        ControlBox box{atDpi(declared.place, dpi_), atDpi(declared.size, dpi_)};
        if (declared.kind == ControlKind::lineEdit) {
            box = fittedEditBox(box, atDpi(declaredParentHeight(declared), dpi_),
                                lineHeightOf(controls_[index]), systemMetricAtDpi(SM_CYEDGE, dpi_));
        }
        SetWindowPos(controls_[index], nullptr, box.place.x, box.place.y, box.size.width,
                     box.size.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void MainWindow::loadIcons() {
    IconHandle large(windowIcon(instance_, systemMetricAtDpi(SM_CXICON, dpi_)));
    IconHandle little(windowIcon(instance_, systemMetricAtDpi(SM_CXSMICON, dpi_)));
    SendMessageW(window_.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large.get()));
    SendMessageW(window_.get(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(little.get()));
    // The window no longer shows the old ones.
    bigIcon_ = std::move(large);
    smallIcon_ = std::move(little);
}

bool MainWindow::createControls() {
    // Group boxes first: the controls they hold are made inside them.
    for (const bool groups : {true, false}) {
        for (std::size_t index = 0; index < mainWindowControls.size(); ++index) {
            const ControlDeclaration& declared = mainWindowControls[index];
            if ((declared.kind == ControlKind::groupBox) != groups) {
                continue;
            }
            const Kind kind = kindOf(declared);
            if (kind.windowClass == nullptr) {
                continue; // the timer is no window
            }
            HWND parent = declared.parent.empty() ? window_.get() : control(declared.parent);
            const std::wstring text = wideText(declared.text);
            const Place place = atDpi(declared.place, dpi_);
            const Extent size = atDpi(declared.size, dpi_);
            HWND made = CreateWindowExW(
                kind.extendedStyle, kind.windowClass, text.c_str(), kind.style, place.x, place.y,
                size.width, size.height, parent,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstControlId + index)), instance_,
                nullptr);
            if (made == nullptr) {
                return failedAt("CreateWindowExW (" + std::string(declared.name) + ")",
                                GetLastError());
            }
            controls_[index] = made;
            if (declared.kind == ControlKind::richTextBox) {
                if (ResultsBoxControl* box = ResultsBoxControl::from(made)) {
                    box->setAccessibleName(wideText(accessibleNameOf(declared.name)));
                }
            }
            SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
            if (declared.kind == ControlKind::lineEdit) {
                SendMessageW(made, EM_SETLIMITTEXT, 0, 0); // no limit but the system's
            }
            SetWindowSubclass(made, controlProcedure, 1, reinterpret_cast<DWORD_PTR>(this));
        }
    }
    // Each control that is a window answers to its id, and its role finds it.
    for (std::size_t index = 0; index < mainWindowControls.size(); ++index) {
        const ControlDeclaration& declared = mainWindowControls[index];
        if (kindOf(declared).windowClass == nullptr) {
            continue;
        }
        if (GetDlgCtrlID(controls_[index]) != static_cast<int>(firstControlId + index) ||
            (declared.role != ControlRole::none && control(declared.role) != controls_[index])) {
            return failedAt("the control ids check (" + std::string(declared.name) + ")",
                            ERROR_SUCCESS);
        }
    }
    return true;
}

void MainWindow::load() {
    raiseEvent(events_.created);
    if (window_.get() != nullptr) {
        setShownOnScreen(true);
    }
}

HFONT MainWindow::font() const {
    return font_ ? font_.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HWND MainWindow::control(ControlRole role) const {
    for (std::size_t index = 0; index < mainWindowControls.size(); ++index) {
        if (mainWindowControls[index].role == role) {
            return controls_[index];
        }
    }
    return nullptr;
}

HWND MainWindow::control(std::string_view name) const {
    for (std::size_t index = 0; index < mainWindowControls.size(); ++index) {
        if (mainWindowControls[index].name == name) {
            return controls_[index];
        }
    }
    return nullptr;
}

ResultsBoxControl* MainWindow::resultsBox() const {
    return ResultsBoxControl::from(control(ControlRole::resultsBox));
}

const ControlDeclaration* MainWindow::declarationOf(HWND control) const {
    for (std::size_t index = 0; index < mainWindowControls.size(); ++index) {
        if (control != nullptr && controls_[index] == control) {
            return &mainWindowControls[index];
        }
    }
    return nullptr;
}

// The outer size is what is declared at the window's dpi, frame included, whatever the frame
// metrics are.
void MainWindow::fitOuterSize() {
    const Extent wanted = atDpi(mainWindowOuterSize, dpi_);
    RECT outer;
    GetWindowRect(window_.get(), &outer);
    if (outer.right - outer.left != wanted.width || outer.bottom - outer.top != wanted.height) {
        SetWindowPos(window_.get(), nullptr, 0, 0, wanted.width, wanted.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

bool MainWindow::isShownOnScreen() const {
    return window_.get() != nullptr && IsWindowVisible(window_.get()) != FALSE;
}

void MainWindow::setShownOnScreen(bool shown) {
    if (window_.get() == nullptr) {
        return;
    }
    if (!shown) {
        ShowWindow(window_.get(), SW_HIDE);
        return;
    }
    ShowWindow(window_.get(), IsIconic(window_.get()) != FALSE ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_.get());
}

void MainWindow::setTrayMenuVisible(bool visible) {
    if (window_.get() != nullptr && isTrayMenuVisible() != visible) {
        SetMenu(window_.get(), visible ? menuBar_.get() : nullptr);
        fitOuterSize();
    }
}

bool MainWindow::isTrayMenuVisible() const {
    return window_.get() != nullptr && GetMenu(window_.get()) == menuBar_.get();
}

void MainWindow::popUpTrayMenu() {
    if (window_.get() == nullptr) {
        return;
    }
    HWND owner = trayMenuOwner_ != nullptr && IsWindow(trayMenuOwner_) != FALSE ? trayMenuOwner_
                                                                                : window_.get();
    POINT cursor{};
    GetCursorPos(&cursor);
    // Without its owner in the foreground the menu would not close when the player clicks
    // elsewhere. The tray's hidden window takes the foreground, so this window stays where it
    // was: hidden, or behind what is in front of it.
    SetForegroundWindow(owner);
    const auto chosen = static_cast<UINT>(TrackPopupMenu(
        trayMenu_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
        cursor.x + 3, cursor.y + 3, 0, owner, nullptr));
    // The menu ends for good only once its owner has had a message after it.
    PostMessageW(owner, WM_NULL, 0, 0);
    // The item's event comes once this one is over, as a menu's command does.
    if (chosen != 0 && window_.get() != nullptr) {
        PostMessageW(window_.get(), WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    }
}

void MainWindow::destroyQueued() {
    if (window_.get() != nullptr && !destroyRequested_) {
        destroyRequested_ = true;
        PostMessageW(window_.get(), destroyMessage, 0, 0);
    }
}

void MainWindow::focusControl(HWND control) {
    lastFocus_ = control;
    SetFocus(control);
}

} // namespace vintrale::win32
