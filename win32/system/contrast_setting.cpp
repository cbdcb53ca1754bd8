#include "win32/system/contrast_setting.h"

namespace vintrale::win32 {

bool SystemContrastSetting::highContrastOn() const {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof(setting);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) != FALSE &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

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
    return owner != nullptr && GetPropW(owner, systemColoursMark) != nullptr;
}

} // namespace vintrale::win32
