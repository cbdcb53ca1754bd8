#include "win32/system/contrast_setting.h"

namespace vintrale::win32 {

bool SystemContrastSetting::highContrastOn() const {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof(setting);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) != FALSE &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

namespace {

BOOL CALLBACK findMarked(HWND window, LPARAM found) {
    if (GetPropW(window, systemColoursMark) != nullptr) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

// The system's dialog class, whose message boxes are.
constexpr ULONG_PTR dialogClassAtom = 32770;

} // namespace

bool asksForSystemColours(HWND window) {
    HWND root = GetAncestor(window, GA_ROOT);
    if (root == nullptr) {
        return false;
    }
    if (GetPropW(root, systemColoursMark) != nullptr) {
        return true;
    }
    // A message box the window owns follows the window.
    HWND owner = GetWindow(root, GW_OWNER);
    if (owner != nullptr) {
        return GetPropW(owner, systemColoursMark) != nullptr;
    }
    // One that no window owns follows the windows of its thread. Only dialog boxes look, so the
    // main window's own messages never pay for the walk.
    if (GetClassLongPtrW(root, GCW_ATOM) != dialogClassAtom) {
        return false;
    }
    bool found = false;
    EnumThreadWindows(GetWindowThreadProcessId(root, nullptr), &findMarked,
                      reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace vintrale::win32
