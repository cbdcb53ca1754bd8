// The results box's paint: the lines in view, piece by piece in their formats, drawn off the
// screen and then copied onto it.

#include "common/window/contrast_ink.h"
#include "win32/results_box/results_box_control.h"

#include <algorithm>
#include <utility>

namespace vintrale::win32 {

namespace {

COLORREF colourOf(std::uint32_t color, bool highContrast) {
    // 0x00BBGGRR is a COLORREF already; the automatic colour is the system's window text.
    if (color == boxAutomaticColor) {
        return GetSysColor(COLOR_WINDOWTEXT);
    }
    const auto own = static_cast<COLORREF>(color & 0x00FFFFFFu);
    if (!highContrast) {
        return own;
    }
    return GetSysColor(contrastInkOf(own) == ContrastInk::link ? COLOR_HOTLIGHT : COLOR_WINDOWTEXT);
}

} // namespace

void ResultsBoxControl::paintInto(HDC dc, const RECT& client, bool restoreFont) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(dc, TRANSPARENT);
    // On the baseline; left-aligned, without moving the current position (both zero flags).
    SetTextAlign(dc, TA_BASELINE);
    const HGDIOBJ oldFont = GetCurrentObject(dc, OBJ_FONT);
    HGDIOBJ selectedFont = oldFont;
    const bool showSelection = focused_ && caret_.hasSelection();
    const int selectionStart = caret_.selectionStart();
    const int selectionEnd = caret_.selectionEnd();
    const std::wstring_view text = model_.text();
    const auto& runs = model_.runs();
    int y = margin;
    for (int line = topLine_; line < model_.lineCount() && y < client.bottom; ++line) {
        const LaidLine& laid = laidLine(line);
        const int lineStart = model_.lineStart(line);
        for (const Row& row : laid.rows) {
            const int baseline = y + laid.ascent;
            int x = margin;
            int at = lineStart + row.start;
            const int rowEnd = at + row.length;
            while (at < rowEnd) {
                // One piece: one format, and wholly inside or outside the selection.
                auto run = std::upper_bound(
                    runs.begin(), runs.end(), at,
                    [](int position, const TextModel::Run& r) { return position < r.start; });
                const int format =
                    run == runs.begin() ? TextModel::defaultFormat : std::prev(run)->format;
                int end = run == runs.end() ? rowEnd : std::min(run->start, rowEnd);
                const bool selected = showSelection && at >= selectionStart && at < selectionEnd;
                if (showSelection) {
                    if (selected) {
                        end = std::min(end, selectionEnd);
                    } else if (selectionStart > at) {
                        end = std::min(end, selectionStart);
                    }
                }
                const int* advances = laid.advances.data() + (at - lineStart);
                int width = 0;
                for (int i = 0; i < end - at; ++i) {
                    width += advances[i];
                }
                const FontEntry& font = fontOf(format);
                if (selected) {
                    const RECT box{x, y, x + width, y + laid.rowHeight};
                    FillRect(dc, &box, GetSysColorBrush(COLOR_HIGHLIGHT));
                    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
                } else {
                    SetTextColor(dc, colourOf(model_.format(format).color, highContrast_));
                }
                if (font.font != selectedFont) {
                    SelectObject(dc, font.font);
                    selectedFont = font.font;
                }
                ExtTextOutW(dc, x, baseline - font.offset, 0, nullptr, text.data() + at,
                            static_cast<UINT>(end - at), const_cast<int*>(advances));
                x += width;
                at = end;
            }
            y += laid.rowHeight;
        }
    }
    if (restoreFont && selectedFont != oldFont) {
        SelectObject(dc, oldFont);
    }
}

void ResultsBoxControl::setHighContrast(bool on) {
    highContrast_ = on;
    // Asked again on a change of the system's colours too: the box draws again either way.
    InvalidateRect(window_, nullptr, FALSE);
}

void ResultsBoxControl::onPaint() {
    // Before BeginPaint: showing or hiding the bar changes the area to paint.
    settleScrollBar();
    const PaintScope paint(window_);
    drawOnScreen(paint.dc());
}

// A refresh's new lines go onto the screen at once rather than through a WM_PAINT: that message
// passes every procedure in front of the box, and under Wine each is a round trip to the server,
// ten times a second. A box not on the screen keeps its lines invalid for the paint that comes
// when it shows.
void ResultsBoxControl::paintRightAway() {
    if (IsWindowVisible(window_) == FALSE || IsIconic(GetAncestor(window_, GA_ROOT)) != FALSE) {
        return;
    }
    settleScrollBar();
    {
        const WindowDc screen = WindowDc::client(window_);
        if (!screen) {
            return;
        }
        if (focused_) {
            HideCaret(window_); // as BeginPaint would
        }
        drawOnScreen(screen.get());
        if (focused_) {
            ShowCaret(window_);
        }
    }
    ValidateRect(window_, nullptr);
}

void ResultsBoxControl::drawOnScreen(HDC screen) {
    ++paintsDone_;
    RECT client;
    GetClientRect(window_, &client);
    const SIZE size{client.right, client.bottom};
    if (size.cx <= 0 || size.cy <= 0) {
        return;
    }
    // Drawn off the screen first, so a refresh never shows an emptied box. The context and
    // picture stay from paint to paint: making them afresh every tick costs more, under Wine,
    // than drawing the tickets.
    if (!bufferDc_) {
        bufferDc_.reset(CreateCompatibleDC(screen));
    }
    if (!buffer_ || size.cx != bufferSize_.cx || size.cy != bufferSize_.cy) {
        // The new picture selected first: the old one is deleted only once no context holds it.
        GdiObject<HBITMAP> picture(CreateCompatibleBitmap(screen, size.cx, size.cy));
        SelectObject(bufferDc_.get(), picture.get());
        buffer_ = std::move(picture);
        bufferSize_ = size;
    }
    paintInto(bufferDc_.get(), client, false);
    BitBlt(screen, 0, 0, size.cx, size.cy, bufferDc_.get(), 0, 0, SRCCOPY);
}

} // namespace vintrale::win32
