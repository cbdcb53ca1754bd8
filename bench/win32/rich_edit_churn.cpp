// The yardstick of the churn's processor share under Wine: the system's rich-edit control
// (RICHEDIT50W) of the results box's size and font, refilled every 100 ms the plain way with the
// same five ticket lines in red and blue: emptied, then for every piece one format message on
// the selection and one replace-selection message. bench/cpu_share_wine.sh --compare runs it
// beside the program.

#include "bench/win32/yardstick_window.h"

#include <array>
#include <richedit.h>
#include <windows.h>

using namespace vintrale::win32::bench;

namespace {

constexpr UINT_PTR tickTimer = 1;

struct Piece {
    const wchar_t* text;
    bool red;
};

constexpr std::array<Piece, 10> pieces{{
    {L"03 07 12 19 25 31 ", true},
    {L"+09\r\n", false},
    {L"01 05 14 22 28 33 ", true},
    {L"+16\r\n", false},
    {L"02 09 11 17 24 30 ", true},
    {L"+04\r\n", false},
    {L"06 08 13 20 27 32 ", true},
    {L"+11\r\n", false},
    {L"04 10 15 18 23 29 ", true},
    {L"+02\r\n", false},
}};

// 宋体 at the size in points and colour 0x00BBGGRR the program's final formats have.
CHARFORMAT2W songFormat(int points, COLORREF colour) {
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_OFFSET | CFM_COLOR | CFM_BOLD | CFM_ITALIC |
                    CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED;
    format.yHeight = points * 20;
    format.crTextColor = colour;
    lstrcpynW(format.szFaceName, L"宋体", LF_FACESIZE);
    return format;
}

HWND box = nullptr;

void refill() {
    static const CHARFORMAT2W red = songFormat(16, RGB(255, 0, 0));
    static const CHARFORMAT2W blue = songFormat(16, RGB(0, 0, 255));
    SetWindowTextW(box, L"");
    for (const Piece& piece : pieces) {
        SendMessageW(box, EM_SETCHARFORMAT, SCF_SELECTION,
                     reinterpret_cast<LPARAM>(piece.red ? &red : &blue));
        SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.text));
    }
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        refill();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    if (LoadLibraryW(L"Msftedit.dll") == nullptr) {
        return 1;
    }
    registerYardstickClass(instance, L"VintraleRichEditChurn", procedure);
    HWND window =
        createYardstickWindow(instance, L"VintraleRichEditChurn", L"Vintrale rich-edit churn");
    box = CreateWindowExW(0, MSFTEDIT_CLASS, L"",
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | ES_MULTILINE |
                              ES_WANTRETURN | ES_NOHIDESEL,
                          2, 10, 264, 254, window, nullptr, instance, nullptr);
    if (window == nullptr || box == nullptr) {
        return 1;
    }
    CHARFORMAT2W standing = songFormat(9, 0);
    standing.dwEffects = CFE_AUTOCOLOR;
    SendMessageW(box, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&standing));
    SetTimer(window, tickTimer, 100, nullptr);
    return runMessageLoop();
}
