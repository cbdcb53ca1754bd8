#pragma once

// What a window shows, read back from the screen: its client area as pixels, the colours in a
// part of it, and how far apart two colours are for the eye (WCAG's contrast ratio).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <windows.h>

namespace vintrale::win32::testing {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels; // row by row from the top, as COLORREFs

    COLORREF at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The window's client area as it is on the screen, children and all.
inline Picture pictureOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    Picture picture{client.right, client.bottom, {}};
    HDC screen = GetDC(window);
    HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, picture.width, picture.height, screen, 0, 0, SRCCOPY | CAPTUREBLT);
    GdiFlush();
    const auto* row = static_cast<const unsigned char*>(bits);
    for (int i = 0; i < picture.width * picture.height; ++i, row += 4) {
        picture.pixels.push_back(RGB(row[2], row[1], row[0]));
    }
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    return picture;
}

// How many pixels of each colour lie in a rectangle of the picture.
inline std::map<COLORREF, int> coloursIn(const Picture& picture, const RECT& area) {
    std::map<COLORREF, int> counts;
    for (int y = std::max(0L, area.top); y < std::min<LONG>(picture.height, area.bottom); ++y) {
        for (int x = std::max(0L, area.left); x < std::min<LONG>(picture.width, area.right); ++x) {
            ++counts[picture.at(x, y)];
        }
    }
    return counts;
}

inline COLORREF mostFrequent(const std::map<COLORREF, int>& counts) {
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// WCAG 2's relative luminance and contrast ratio.
inline double luminanceOf(COLORREF colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour)) +
           0.0722 * linear(GetBValue(colour));
}

inline double contrastRatio(COLORREF a, COLORREF b) {
    const double lighter = std::max(luminanceOf(a), luminanceOf(b));
    const double darker = std::min(luminanceOf(a), luminanceOf(b));
    return (lighter + 0.05) / (darker + 0.05);
}

inline std::string hexOf(COLORREF colour) {
    char text[8];
    std::snprintf(text, sizeof(text), "#%02X%02X%02X", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

// The picture as a 32-bit bitmap file, to be looked at when a case fails.
inline void savePicture(const Picture& picture, const std::wstring& path) {
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{
        sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const auto bytes = static_cast<DWORD>(picture.pixels.size() * 4);
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + bytes;
    std::vector<unsigned char> data;
    for (COLORREF pixel : picture.pixels) {
        data.insert(data.end(), {GetBValue(pixel), GetGValue(pixel), GetRValue(pixel), 0});
    }
    HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    WriteFile(out, &file, sizeof(file), &written, nullptr);
    WriteFile(out, &info, sizeof(info), &written, nullptr);
    WriteFile(out, data.data(), bytes, &written, nullptr);
    CloseHandle(out);
}

} // namespace vintrale::win32::testing
