// The results box's view: fonts per format, the lines in view measured and wrapped, the scroll
// bar and the caret's place.

#include "common/results_box/surrogate_pairs.h"
#include "win32/results_box/results_box_control.h"

#include <algorithm>

namespace vintrale::win32 {

namespace {

int pixelsOfTwips(int twips, int dpi) {
    return MulDiv(twips, dpi, 1440);
}

} // namespace

ResultsBoxControl::FontEntry& ResultsBoxControl::fontOf(int format) {
    if (fonts_.size() < static_cast<std::size_t>(model_.formatCount())) {
        fonts_.resize(static_cast<std::size_t>(model_.formatCount()));
    }
    FontEntry& entry = fonts_[static_cast<std::size_t>(format)];
    if (entry.font != nullptr) {
        return entry;
    }
    const BoxFormat& boxFormat = model_.format(format);
    entry.font = fontObjectFor(boxFormat);
    const SelectedObject measured(measuringDc_.get(), entry.font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuringDc_.get(), &metrics);
    entry.offset = pixelsOfTwips(boxFormat.offsetTwips, dpi_);
    entry.ascent = static_cast<int>(metrics.tmAscent);
    entry.descent = static_cast<int>(metrics.tmDescent);
    GetCharWidth32W(measuringDc_.get(), 0, 127, entry.ascii.data());
    return entry;
}

HFONT ResultsBoxControl::fontObjectFor(const BoxFormat& boxFormat) {
    const std::uint32_t effects = boxFormat.effects & 15u; // protected draws nothing
    for (const FontObject& object : fontObjects_) {
        if (object.sizeTwips == boxFormat.sizeTwips && object.effects == effects &&
            object.face == boxFormat.face) {
            return object.font.get();
        }
    }
    LOGFONTW logFont{};
    logFont.lfHeight = -pixelsOfTwips(boxFormat.sizeTwips, dpi_);
    logFont.lfWeight = (boxFormat.effects & 1u) != 0 ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = (boxFormat.effects & 2u) != 0 ? TRUE : FALSE;
    logFont.lfUnderline = (boxFormat.effects & 4u) != 0 ? TRUE : FALSE;
    logFont.lfStrikeOut = (boxFormat.effects & 8u) != 0 ? TRUE : FALSE;
    logFont.lfCharSet = DEFAULT_CHARSET;
    const std::size_t faceLength = std::min<std::size_t>(boxFormat.face.size(), LF_FACESIZE - 1);
    std::copy_n(boxFormat.face.begin(), faceLength, logFont.lfFaceName);
    const HFONT font = CreateFontIndirectW(&logFont);
    fontObjects_.push_back({boxFormat.face, boxFormat.sizeTwips, effects, GdiObject<HFONT>(font)});
    return font;
}

// The width of the character at, as the paint will place it; the low half of a pair is 0, its
// high half carries the pair's width.
int ResultsBoxControl::advanceOf(FontEntry& font, std::wstring_view text, std::size_t at) {
    const wchar_t c = text[at];
    if (c < 128) {
        return c < L' ' ? 0 : font.ascii[c];
    }
    if (splitsPair(text, static_cast<int>(at))) {
        return 0;
    }
    const auto found = font.others.find(c);
    if (found != font.others.end() && !isHighSurrogate(c)) {
        return found->second;
    }
    // A high half is measured with its low half; one with no partner is measured alone.
    const bool pair = isHighSurrogate(c) && at + 1 < text.size() && isLowSurrogate(text[at + 1]);
    const int count = pair ? 2 : 1;
    SIZE extent{};
    {
        const SelectedObject measured(measuringDc_.get(), font.font);
        GetTextExtentPoint32W(measuringDc_.get(), text.data() + at, count, &extent);
    }
    if (count == 1) {
        font.others.emplace(c, static_cast<int>(extent.cx));
    }
    return static_cast<int>(extent.cx);
}

const ResultsBoxControl::LaidLine& ResultsBoxControl::laidLine(int line) {
    const auto found = laid_.find(line);
    if (found != laid_.end()) {
        return found->second;
    }
    LaidLine laid;
    const int start = model_.lineStart(line);
    const int end = model_.lineEnd(line);
    const std::wstring_view text = model_.text();
    laid.advances.resize(static_cast<std::size_t>(end - start));
    int ascent = 0;
    int descent = 0;
    auto takeHeight = [&](const FontEntry& font) {
        ascent = std::max(ascent, font.ascent + font.offset);
        descent = std::max(descent, font.descent - font.offset);
    };
    // Walk the runs that cover the line.
    const auto& runs = model_.runs();
    auto run = std::upper_bound(runs.begin(), runs.end(), start,
                                [](int at, const TextModel::Run& r) { return at < r.start; });
    int format = run == runs.begin() ? TextModel::defaultFormat : std::prev(run)->format;
    for (int at = start; at < end; ++at) {
        if (run != runs.end() && run->start == at) {
            format = run->format;
            ++run;
        }
        FontEntry& font = fontOf(format);
        if (at == start || (run != runs.begin() && std::prev(run)->start == at)) {
            takeHeight(font);
        }
        laid.advances[static_cast<std::size_t>(at - start)] =
            advanceOf(font, text, static_cast<std::size_t>(at));
    }
    if (start == end) {
        // An empty line is as high as the break before it.
        takeHeight(fontOf(start > 0 ? model_.formatIndexAt(start - 1) : caret_.insertionFormat()));
    }
    laid.ascent = ascent;
    laid.rowHeight = std::max(ascent + descent, 1);
    laid.rows = wrapLine(
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)),
        laid.advances, textWidth());
    return laid_.emplace(line, std::move(laid)).first->second;
}

int ResultsBoxControl::textWidth() const {
    RECT client;
    GetClientRect(window_, &client);
    return std::max(static_cast<int>(client.right) - 2 * margin, 1);
}

int ResultsBoxControl::viewHeight() const {
    RECT client;
    GetClientRect(window_, &client);
    return std::max(static_cast<int>(client.bottom) - 2 * margin, 1);
}

// The lowest first line: the one from which the last lines just fill the view.
int ResultsBoxControl::lastTopLine() {
    const int view = viewHeight();
    int height = 0;
    for (int line = model_.lineCount() - 1; line >= 0; --line) {
        height += laidLine(line).height();
        if (height > view) {
            return std::min(line + 1, model_.lineCount() - 1);
        }
    }
    return 0;
}

void ResultsBoxControl::forgetLayout() {
    laid_.clear();
}

void ResultsBoxControl::forgetFonts() {
    if (bufferDc_) {
        // Never delete a font while a context holds it.
        SelectObject(bufferDc_.get(), GetStockObject(SYSTEM_FONT));
    }
    fontObjects_.clear();
    fonts_.clear();
    laid_.clear();
}

void ResultsBoxControl::contentChanged() {
    forgetLayout();
    topLine_ = std::clamp(topLine_, 0, model_.lineCount() - 1);
    scrollBarStale_ = true;
    InvalidateRect(window_, nullptr, FALSE);
    updateCaret();
}

void ResultsBoxControl::settleScrollBar() {
    if (scrollBarStale_) {
        updateScrollBar();
    }
}

bool ResultsBoxControl::scrollBarShown() {
    settleScrollBar();
    return (GetWindowLongPtrW(window_, GWL_STYLE) & WS_VSCROLL) != 0;
}

// The bar counts lines: its range is every line, its page the lines from the last first line
// to the end. Showing or hiding it changes the width and so the wrapping; the WM_SIZE that
// follows comes back here once, and no further.
void ResultsBoxControl::updateScrollBar() {
    if (scrollBarDepth_ > 1) {
        return;
    }
    ++scrollBarDepth_;
    scrollBarStale_ = false;
    const int lastTop = lastTopLine();
    topLine_ = std::clamp(topLine_, 0, lastTop);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = model_.lineCount() - 1;
    info.nPage = static_cast<UINT>(model_.lineCount() - lastTop);
    info.nPos = topLine_;
    // A refresh of as many tickets as the last leaves the bar as it was, and setting it anyway
    // redraws it: under Wine that costs more than the whole refresh of 100,000 tickets.
    SCROLLINFO shown{};
    shown.cbSize = sizeof(shown);
    shown.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    const bool unchanged = GetScrollInfo(window_, SB_VERT, &shown) != FALSE &&
                           shown.nMin == info.nMin && shown.nMax == info.nMax &&
                           shown.nPage == info.nPage && shown.nPos == info.nPos;
    if (!unchanged) {
        SetScrollInfo(window_, SB_VERT, &info, TRUE);
    }
    --scrollBarDepth_;
}

void ResultsBoxControl::scrollToLine(int line) {
    setTop(line);
}

void ResultsBoxControl::setTop(int line) {
    line = std::clamp(line, 0, lastTopLine());
    if (line == topLine_) {
        return;
    }
    topLine_ = line;
    SetScrollPos(window_, SB_VERT, topLine_, TRUE);
    InvalidateRect(window_, nullptr, FALSE);
    updateCaret();
}

void ResultsBoxControl::onVerticalScroll(int request) {
    settleScrollBar();
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, SB_VERT, &info);
    const int page = std::max(static_cast<int>(info.nPage) - 1, 1);
    switch (request) {
    case SB_LINEUP:
        setTop(topLine_ - 1);
        break;
    case SB_LINEDOWN:
        setTop(topLine_ + 1);
        break;
    case SB_PAGEUP:
        setTop(topLine_ - page);
        break;
    case SB_PAGEDOWN:
        setTop(topLine_ + page);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        setTop(info.nTrackPos);
        break;
    case SB_TOP:
        setTop(0);
        break;
    case SB_BOTTOM:
        setTop(model_.lineCount());
        break;
    default:
        break;
    }
}

// Keeps the line of position in view: above the first line it becomes the first; below the
// last, the first moves down until it fits.
void ResultsBoxControl::ensureVisible(int position) {
    const int line = model_.lineAt(position);
    if (line < topLine_) {
        setTop(line);
        return;
    }
    const int view = viewHeight();
    int top = topLine_;
    int height = 0;
    for (int at = top; at <= line; ++at) {
        height += laidLine(at).height();
    }
    while (top < line && height > view) {
        height -= laidLine(top).height();
        ++top;
    }
    setTop(top);
}

bool ResultsBoxControl::caretPoint(int position, POINT& point, int& height) {
    const int line = model_.lineAt(position);
    if (line < topLine_) {
        return false;
    }
    const int bottom = viewHeight() + margin;
    int y = margin;
    for (int at = topLine_; at < line; ++at) {
        y += laidLine(at).height();
        if (y >= bottom) {
            return false;
        }
    }
    const LaidLine& laid = laidLine(line);
    const int offset = position - model_.lineStart(line);
    const int row = rowOfOffset(laid.rows, offset);
    point.x = margin + xOfOffset(laid.rows[static_cast<std::size_t>(row)], laid.advances, offset);
    point.y = y + row * laid.rowHeight;
    height = laid.rowHeight;
    return point.y < bottom;
}

int ResultsBoxControl::positionAt(POINT point) {
    const int last = model_.lineCount() - 1;
    const int bottom = viewHeight() + margin;
    int y = margin;
    int line = topLine_;
    // No further than the bottom of the view, however far below it the mouse is.
    while (line < last) {
        const int height = laidLine(line).height();
        if (point.y < y + height || y + height >= bottom) {
            break;
        }
        y += height;
        ++line;
    }
    const LaidLine& laid = laidLine(line);
    const int rows = static_cast<int>(laid.rows.size());
    const int row = std::clamp((static_cast<int>(point.y) - y) / laid.rowHeight, 0, rows - 1);
    return model_.lineStart(line) + offsetNearX(laid.rows[static_cast<std::size_t>(row)],
                                                laid.advances, static_cast<int>(point.x) - margin);
}

void ResultsBoxControl::updateCaret() {
    if (!focused_) {
        return;
    }
    POINT point{};
    int height = 0;
    const bool inView = caretPoint(caret_.position(), point, height);
    if (!inView) {
        HideCaret(window_);
        return;
    }
    if (height != caretHeight_) {
        DestroyCaret();
        CreateCaret(window_, nullptr, 1, height);
        caretHeight_ = height;
    }
    SetCaretPos(point.x, point.y);
    ShowCaret(window_);
}

} // namespace vintrale::win32
