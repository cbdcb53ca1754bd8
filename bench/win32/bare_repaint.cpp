// The floor under any churn a Win32 window draws: a window with a child of the results box's
// place and size that, every 100 ms, repaints the rectangle five ticket lines fill with a picture
// made beforehand, and does nothing else. What it costs is the timer, the message loop, the paint
// and Wine sending the pixels to the display, which the program's results box and the rich-edit
// control alike pay for each tick. bench/cpu_share_wine.sh --compare measures it.

#include "bench/win32/yardstick_window.h"

#include <array>
#include <windows.h>

using namespace vintrale::win32::bench;

namespace {

constexpr UINT_PTR tickTimer = 1;
// Five lines of tickets at 16 points take about this much of the box; two pictures in turn, so
// that every repaint sends other pixels.
constexpr RECT ticketArea{0, 0, 226, 144};

std::array<HDC, 2> pictures{};
int shown = 0;
HWND box = nullptr;

HDC makePicture(COLORREF colour) {
    HDC screen = GetDC(nullptr);
    HDC picture = CreateCompatibleDC(screen);
    SelectObject(picture, CreateCompatibleBitmap(screen, ticketArea.right, ticketArea.bottom));
    ReleaseDC(nullptr, screen);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(picture, &ticketArea, brush);
    DeleteObject(brush);
    return picture;
}

LRESULT CALLBACK boxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT outside;
        GetClientRect(window, &outside);
        if (paint.rcPaint.right > ticketArea.right || paint.rcPaint.bottom > ticketArea.bottom) {
            FillRect(dc, &outside, GetSysColorBrush(COLOR_WINDOW)); // shown or uncovered
        }
        BitBlt(dc, 0, 0, ticketArea.right, ticketArea.bottom, pictures[shown], 0, 0, SRCCOPY);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_ERASEBKGND) {
        return 1;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        shown = 1 - shown;
        InvalidateRect(box, &ticketArea, FALSE);
        UpdateWindow(box);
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
    registerYardstickClass(instance, L"VintraleBareRepaint", procedure);
    registerYardstickClass(instance, L"VintraleBareRepaintBox", boxProcedure);
    pictures = {makePicture(RGB(255, 255, 255)), makePicture(RGB(255, 250, 240))};
    HWND window = createYardstickWindow(instance, L"VintraleBareRepaint", L"Vintrale bare repaint");
    box = CreateWindowExW(0, L"VintraleBareRepaintBox", L"", WS_CHILD | WS_VISIBLE, 2, 10, 264, 254,
                          window, nullptr, instance, nullptr);
    if (window == nullptr || box == nullptr) {
        return 1;
    }
    SetTimer(window, tickTimer, 100, nullptr);
    return runMessageLoop();
}
