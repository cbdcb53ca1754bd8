// The results box's answers to the keyboard and the mouse.

#include "win32/results_box/editing_rules.h"
#include "win32/results_box/results_box_control.h"

#include <algorithm>

namespace vintrale::win32 {

namespace {

bool held(int key) {
    return GetKeyState(key) < 0;
}

} // namespace

// Keys that move, select, copy, cut, paste and delete; Tab, Esc and F1 are the window's.
bool ResultsBoxControl::onKeyDown(WPARAM key) {
    const bool control = held(VK_CONTROL);
    const bool shift = held(VK_SHIFT);
    if (held(VK_MENU)) {
        return false;
    }
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT: {
        const bool left = key == VK_LEFT;
        // A plain move out of a selection lands at its near edge, as in every edit box.
        if (!shift && caret_.hasSelection()) {
            moveCursor(left ? caret_.selectionStart() : caret_.selectionEnd(), false);
        } else {
            moveCursor(moved(caret_.position(), left ? Move::left : Move::right), shift);
        }
        return true;
    }
    case VK_UP:
        moveCursor(moved(caret_.position(), Move::up), shift);
        return true;
    case VK_DOWN:
        moveCursor(moved(caret_.position(), Move::down), shift);
        return true;
    case VK_HOME:
        moveCursor(moved(caret_.position(), control ? Move::start : Move::rowStart), shift);
        return true;
    case VK_END:
        moveCursor(moved(caret_.position(), control ? Move::end : Move::rowEnd), shift);
        return true;
    case VK_PRIOR:
        moveCursor(moved(caret_.position(), Move::pageUp), shift);
        return true;
    case VK_NEXT:
        moveCursor(moved(caret_.position(), Move::pageDown), shift);
        return true;
    case VK_DELETE:
        if (shift) { // Shift+Delete cuts
            if (copySelection()) {
                typeText({});
            }
        } else {
            removeSelectionOr(Move::right);
        }
        return true;
    case VK_BACK:
        if (!control) {
            removeSelectionOr(Move::left);
        }
        return true;
    case VK_INSERT:
        if (control && !shift) {
            copySelection();
        } else if (shift && !control) {
            paste();
        }
        return true;
    default:
        break;
    }
    if (!control || shift) {
        return false;
    }
    switch (key) {
    case 'A':
        selectAll();
        return true;
    case 'C':
        copySelection();
        return true;
    case 'X':
        if (copySelection()) {
            typeText({});
        }
        return true;
    case 'V':
        paste();
        return true;
    default:
        return false;
    }
}

// Typed text replaces the selection; Enter starts a new line. Control characters (Ctrl+letter,
// Backspace, Esc, Tab) are not text.
void ResultsBoxControl::onCharacter(wchar_t typed) {
    if (typed == L'\r') {
        typeText(L"\n");
        return;
    }
    if (typed < L' ' || typed == 0x7F) {
        return;
    }
    typeText(std::wstring_view(&typed, 1));
}

void ResultsBoxControl::removeSelectionOr(Move move) {
    if (!caret_.hasSelection()) {
        caret_.setAnchor(moved(caret_.position(), move));
    }
    if (caret_.hasSelection()) {
        typeText({});
    }
}

int ResultsBoxControl::moved(int position, Move move) {
    const std::wstring_view text = model_.text();
    switch (move) {
    case Move::left:
        return stepLeft(text, position);
    case Move::right:
        return stepRight(text, position);
    case Move::up:
        return rowNeighbour(position, false);
    case Move::down:
        return rowNeighbour(position, true);
    case Move::rowStart:
    case Move::rowEnd: {
        const int line = model_.lineAt(position);
        const int start = model_.lineStart(line);
        const LaidLine& laid = laidLine(line);
        const int rowIndex = rowOfOffset(laid.rows, position - start);
        const Row& row = laid.rows[static_cast<std::size_t>(rowIndex)];
        if (move == Move::rowStart) {
            return start + row.start;
        }
        // The end of a wrapped row is before the blank it wrapped at, not at the next row.
        const bool wrapped = rowIndex + 1 < static_cast<int>(laid.rows.size());
        return start + row.start + row.length - (wrapped && row.length > 0 ? 1 : 0);
    }
    case Move::pageUp:
    case Move::pageDown: {
        const int rowHeight = laidLine(model_.lineAt(position)).rowHeight;
        const int rows = std::max(viewHeight() / rowHeight - 1, 1);
        for (int i = 0; i < rows; ++i) {
            position = rowNeighbour(position, move == Move::pageDown);
        }
        return position;
    }
    case Move::start:
        return 0;
    case Move::end:
        return model_.length();
    }
    return position;
}

// The position in the row above or below, at the same distance from the left; past the first
// row the start, past the last the end.
int ResultsBoxControl::rowNeighbour(int position, bool down) {
    const int line = model_.lineAt(position);
    const int start = model_.lineStart(line);
    const LaidLine& laid = laidLine(line);
    const int offset = position - start;
    const int row = rowOfOffset(laid.rows, offset);
    const int x = xOfOffset(laid.rows[static_cast<std::size_t>(row)], laid.advances, offset);
    const int wanted = row + (down ? 1 : -1);
    if (wanted >= 0 && wanted < static_cast<int>(laid.rows.size())) {
        return start + offsetNearX(laid.rows[static_cast<std::size_t>(wanted)], laid.advances, x);
    }
    const int nextLine = line + (down ? 1 : -1);
    if (nextLine < 0) {
        return 0;
    }
    if (nextLine >= model_.lineCount()) {
        return model_.length();
    }
    const LaidLine& next = laidLine(nextLine);
    const Row& target = down ? next.rows.front() : next.rows.back();
    return model_.lineStart(nextLine) + offsetNearX(target, next.advances, x);
}

void ResultsBoxControl::moveCursor(int position, bool keepAnchor) {
    const bool hadSelection = caret_.hasSelection();
    caret_.setPosition(std::clamp(position, 0, model_.length()));
    if (!keepAnchor) {
        caret_.setAnchor(caret_.position());
    }
    caret_.setInsertionFormat(formatBefore(caret_.position()));
    ensureVisible(caret_.position());
    if (hadSelection || caret_.hasSelection()) {
        InvalidateRect(window_, nullptr, FALSE);
    }
    updateCaret();
}

void ResultsBoxControl::onMouseDown(POINT point, bool extend) {
    SetFocus(window_);
    moveCursor(positionAt(point), extend);
    selecting_ = true;
    SetCapture(window_);
}

void ResultsBoxControl::onMouseMove(POINT point) {
    if (!selecting_) {
        return;
    }
    // Dragging past the top or bottom edge scrolls a line at a time.
    RECT client;
    GetClientRect(window_, &client);
    if (point.y < 0) {
        setTop(topLine_ - 1);
    } else if (point.y > client.bottom) {
        setTop(topLine_ + 1);
    }
    const int position = positionAt(point);
    if (position != caret_.position()) {
        caret_.setPosition(position);
        caret_.setInsertionFormat(formatBefore(position));
        InvalidateRect(window_, nullptr, FALSE);
        updateCaret();
    }
}

// A double click selects the word, or the number, under the mouse.
void ResultsBoxControl::onDoubleClick(POINT point) {
    const auto [from, to] = wordAround(model_.text(), positionAt(point));
    setSelection(from, to);
}

} // namespace vintrale::win32
