#pragma once

#include "common/core/caret.h"
#include "common/results_box/caret_moves.h"
#include "common/results_box/editor.h"
#include "win32/results_box/box_format.h"
#include "win32/results_box/line_rows.h"
#include "win32/results_box/text_model.h"
#include "win32/system/holders.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <windows.h>

namespace vintrale::win32 {

// The results box 超级编辑框1 as a window class of its own: a multi-line box of plain characters,
// each with its own format. It offers what the number draw asks of a rich-text box (replace the
// whole content, apply a format to the selection, replace the selection with text) and what a
// player expects of one: typing, Enter for a new line, selecting with mouse and keyboard,
// Ctrl+A, Ctrl+C, cut and paste, word wrap and a vertical scroll bar when the lines do not fit.
//
// It exists because it is refreshed ten times a second with any number of tickets, and the
// system's rich-edit control spends seconds on a thousand. It keeps the text flat and measures
// and draws only the lines in view (and the last screenful, for the scroll bar's range); the
// scroll bar counts lines, so nothing needs the height of the lines between. The rows it lays a
// line out in are the ones the insertion point moves over.
class ResultsBoxControl final : private RowLayout {
public:
    static constexpr const wchar_t* className = L"VintraleResultsBox";
    // Registers the window class once per process; false when that failed.
    static bool registerClass(HINSTANCE instance);
    // The control behind a window of the class; null for any other window.
    static ResultsBoxControl* from(HWND window);

    ResultsBoxControl(const ResultsBoxControl&) = delete;
    ResultsBoxControl& operator=(const ResultsBoxControl&) = delete;

    HWND handle() const { return window_; }
    const TextModel& model() const { return model_; }
    const Caret& caret() const { return caret_; }
    std::wstring_view text() const { return model_.text(); }

    // Replaces the whole content, in the box's own format; the insertion point goes to the
    // start and the view to the top.
    void setPlainText(std::wstring_view text);

    // One replacement of the whole content in pieces: begin empties the box (the insertion
    // point at the start, the view at the top), the pieces go at the end in a format found once
    // by its index, and end lays out the lines in view and paints them at once when the box is
    // on the screen (or leaves them to the next paint when not). The insertion point then rests
    // after the last piece.
    void beginReplace();
    int formatIndex(const BoxFormat& format) { return model_.formatIndex(format); }
    void appendPiece(std::wstring_view text, int format) { model_.append(text, format); }
    // False, and nothing appended, when the text holds more than ASCII.
    bool appendAsciiPiece(std::string_view text, int format) {
        return model_.appendAscii(text, format);
    }
    void endReplace();

    // Applies a format to the selection, or, with nothing selected, to the insertion point, so
    // the next text inserted takes it.
    void applyFormat(const BoxFormat& format);
    // Replaces the selection with text in the insertion point's format; the insertion point
    // rests after it.
    void replaceSelection(std::wstring_view text);
    // What typing does: replaces the selection and keeps the insertion point in view.
    void typeText(std::wstring_view text);

    std::wstring selectedText() const;
    // Selects from anchor to position, both kept inside the text; the insertion point is at
    // position.
    void setSelection(int anchor, int position);
    void selectAll() { setSelection(0, model_.length()); }
    // The selection onto the clipboard as Unicode text with "\r\n" line ends; false when there
    // was nothing to copy or the clipboard could not be had.
    bool copySelection() const;
    void paste();

    // The view: the first line shown, whether the scroll bar shows, and how many lines have
    // been measured since the content last changed.
    int firstVisibleLine() const { return topLine_; }
    bool scrollBarShown();
    int linesMeasured() const { return static_cast<int>(laid_.size()); }
    // How often the box has painted itself on the screen.
    int paintsDone() const { return paintsDone_; }
    void scrollToLine(int line);
    // The position nearest a point of the client area, and where the insertion point at a
    // position is drawn (its top-left corner); none when that is out of view.
    int positionAt(POINT point);
    bool caretPoint(int position, POINT& point, int& height);

    // Draws the lines in view into a device context the size of the client area; the context's
    // font is put back afterwards only when asked.
    void paintInto(HDC dc, const RECT& client, bool restoreFont = true);
    // The box's formats give their sizes in points; it draws them at this dpi, its window's
    // unless told otherwise.
    void setDpi(int dpi);
    int dpi() const { return dpi_; }
    // While high contrast is on the numbers take the system's two inks (contrastInkOf) instead
    // of their own colours; the box draws itself again at once.
    void setHighContrast(bool on);
    bool highContrast() const { return highContrast_; }

    // What a screen reader calls the box. It reads the box as a text whose value is the whole
    // text, as a copy puts it on the clipboard.
    void setAccessibleName(std::wstring_view name) { accessibleName_ = name; }
    // How long a content replaced from outside must rest before screen readers are told of it.
    // Longer than a run's period, so a run's refreshes never rest this long: the tickets are
    // told once, when the run has ended, not ten times a second. What the player types is told
    // at once.
    static constexpr UINT restBeforeAnnouncingMs = 500;

private:
    // Space between the border and the text.
    static constexpr int margin = 2;

    // A font object serves every format that differs from another only in colour or offset:
    // the red and blue of the tickets draw with one, so a paint selects a font once, not once a
    // piece (under Wine each selection reads the X resources afresh).
    struct FontObject {
        std::wstring face;
        int sizeTwips = 0;
        std::uint32_t effects = 0;
        GdiObject<HFONT> font;
    };
    struct FontEntry {
        HFONT font = nullptr; // owned by fontObjects_
        int ascent = 0;
        int descent = 0;
        int offset = 0; // pixels above the baseline
        std::array<int, 128> ascii{};
        std::unordered_map<wchar_t, int> others;
    };
    struct LaidLine {
        std::vector<int> advances;
        std::vector<Row> rows;
        int ascent = 0;
        int rowHeight = 1;
        int height() const { return rowHeight * static_cast<int>(rows.size()); }
    };

    explicit ResultsBoxControl(HWND window);
    ~ResultsBoxControl();
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Layout (results_box_view.cpp).
    FontEntry& fontOf(int format);
    int advanceOf(FontEntry& font, std::wstring_view text, std::size_t at);
    const LaidLine& laidLine(int line);
    int textWidth() const;
    int viewHeight() const;
    int lastTopLine();
    void forgetLayout();
    HFONT fontObjectFor(const BoxFormat& format);
    void forgetFonts();
    void contentChanged();
    void updateScrollBar();
    // The scroll bar follows the content at the next paint, or when asked about, so edits one
    // piece at a time do not each redraw it.
    void settleScrollBar();
    void setTop(int line);
    void ensureVisible(int position);
    void updateCaret();
    void onPaint();
    void paintRightAway();
    void drawOnScreen(HDC screen);
    void onVerticalScroll(int request);
    void replaceSelectionText(std::wstring_view text);
    // Screen readers: a content replaced from outside is told once it has rested, a typed one
    // at once.
    void scheduleAnnouncement();
    void announceNow();

    // Input (results_box_input.cpp).
    bool onKeyDown(WPARAM key);
    void onCharacter(wchar_t typed);
    void onMouseDown(POINT point, bool extend);
    void onMouseMove(POINT point);
    void onDoubleClick(POINT point);
    void moveByKey(CaretMove move, bool select);
    void moveCursor(int position, bool keepAnchor);
    void removeSelectionOr(RemovalSide side);
    // The rows of a line as laidLine wrapped them.
    int rowCount(int line) override;
    int rowOf(int line, int offset) override;
    Span rowSpan(int line, int row) override;
    double xOf(int line, int row, int offset) override;
    int offsetNear(int line, int row, double x) override;
    int rowsInView(int position) override;

    HWND window_;
    TextModel model_;
    Caret caret_;
    Editor<wchar_t> editor_{model_, caret_};
    std::vector<FontEntry> fonts_;
    std::vector<FontObject> fontObjects_;
    int fontsGeneration_ = 0;
    MemoryDc measuringDc_;
    int dpi_;
    std::unordered_map<int, LaidLine> laid_;
    int topLine_ = 0;
    bool focused_ = false;
    bool highContrast_ = false;
    bool selecting_ = false;
    int caretHeight_ = 0;
    int wheelRest_ = 0;
    int scrollBarDepth_ = 0;
    bool scrollBarStale_ = false;
    int paintsDone_ = 0;
    GdiObject<HBITMAP> buffer_;
    SIZE bufferSize_{};
    std::wstring accessibleName_;
    // The off-screen picture's context, kept between paints with its last font selected.
    MemoryDc bufferDc_; // ends before the picture it holds
};

} // namespace vintrale::win32
