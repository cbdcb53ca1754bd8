// The results box's answers to the keyboard and the mouse.

#include "win32/results_box/results_box_control.h"

namespace vintrale::win32 {

namespace {

// GetKeyState sets the high bit, which makes the short negative, when the key was down as the
// message was posted.
bool held(int key) {
    return GetKeyState(key) < 0;
}

} // namespace

// Keys that move, select, copy, cut, paste and delete; Tab, Esc and F1 are the window's.
bool ResultsBoxControl::onKeyDown(WPARAM key) {
    const bool control = held(VK_CONTROL);
    const bool shift = held(VK_SHIFT);
    // With Alt held no key is claimed, and DefWindowProcW gets the message.
    if (held(VK_MENU)) {
        return false;
    }
    switch (key) {
    case VK_LEFT:
        moveByKey(control ? CaretMove::wordLeft : CaretMove::left, shift);
        return true;
    case VK_RIGHT:
        moveByKey(control ? CaretMove::wordRight : CaretMove::right, shift);
        return true;
    case VK_UP:
        moveByKey(CaretMove::up, shift);
        return true;
    case VK_DOWN:
        moveByKey(CaretMove::down, shift);
        return true;
    case VK_HOME:
        moveByKey(control ? CaretMove::start : CaretMove::rowStart, shift);
        return true;
    case VK_END:
        moveByKey(control ? CaretMove::end : CaretMove::rowEnd, shift);
        return true;
    case VK_PRIOR:
        moveByKey(CaretMove::pageUp, shift);
        return true;
    case VK_NEXT:
        moveByKey(CaretMove::pageDown, shift);
        return true;
    case VK_DELETE:
        // copySelection is false when nothing is selected, so Shift+Delete without a selection
        // removes nothing.
        if (shift) { // Shift+Delete cuts
            if (copySelection()) {
                typeText({});
            }
        } else {
            removeSelectionOr(RemovalSide::after);
        }
        return true;
    case VK_BACK:
        // Ctrl+Backspace is claimed but does nothing.
        if (!control) {
            removeSelectionOr(RemovalSide::before);
        }
        return true;
    case VK_INSERT:
        // Ctrl+Insert copies and Shift+Insert pastes. With both or neither held, the key is still
        // claimed and does nothing.
        if (control && !shift) {
            copySelection();
        } else if (shift && !control) {
            paste();
        }
        return true;
    default:
        break;
    }
    // Only Ctrl without Shift reaches the letter shortcuts; a Ctrl+Shift letter goes to the
    // default handling.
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
    // Enter arrives as '\r', but the model takes '\n' for a line end.
    if (typed == L'\r') {
        typeText(L"\n");
        return;
    }
    // Codes below a space, and DEL, are dropped. Ctrl+A, for example, arrives here as 1 after
    // WM_KEYDOWN has already selected everything.
    if (typed < L' ' || typed == 0x7F) {
        return;
    }
    typeText(std::wstring_view(&typed, 1));
}

void ResultsBoxControl::removeSelectionOr(RemovalSide side) {
    // The removal goes through typeText with empty text only when selectForRemoval returns true,
    // so a deletion scrolls and announces the way typing does.
    if (editor_.selectForRemoval(side)) {
        typeText({});
    }
}

void ResultsBoxControl::moveByKey(CaretMove move, bool select) {
    // keyMoveTarget reads the rows through the RowLayout overrides below, so up, down and row
    // moves follow the rows that laidLine wrapped.
    moveCursor(keyMoveTarget(model_, *this, caret_, move, select), select);
}

int ResultsBoxControl::rowCount(int line) {
    return static_cast<int>(laidLine(line).rows.size());
}

int ResultsBoxControl::rowOf(int line, int offset) {
    return rowOfOffset(laidLine(line).rows, offset);
}

RowLayout::Span ResultsBoxControl::rowSpan(int line, int row) {
    const Row& laid = laidLine(line).rows[static_cast<std::size_t>(row)];
    return {laid.start, laid.length};
}

double ResultsBoxControl::xOf(int line, int row, int offset) {
    const LaidLine& laid = laidLine(line);
    return xOfOffset(laid.rows[static_cast<std::size_t>(row)], laid.advances, offset);
}

int ResultsBoxControl::offsetNear(int line, int row, double x) {
    const LaidLine& laid = laidLine(line);
    return offsetNearX(laid.rows[static_cast<std::size_t>(row)], laid.advances,
                       static_cast<int>(x));
}

int ResultsBoxControl::rowsInView(int position) {
    // A page is as many rows of the position's line as fit the view. For example, a 300-pixel view
    // with 15-pixel rows gives 20.
    return viewHeight() / laidLine(model_.lineAt(position)).rowHeight;
}

void ResultsBoxControl::moveCursor(int position, bool keepAnchor) {
    const bool hadSelection = caret_.hasSelection();
    editor_.move(position, keepAnchor);
    ensureVisible(caret_.position());
    // The text is repainted only when a selection existed before or after the move. A bare
    // insertion point moves with updateCaret alone.
    if (hadSelection || caret_.hasSelection()) {
        InvalidateRect(window_, nullptr, FALSE);
    }
    updateCaret();
}

void ResultsBoxControl::onMouseDown(POINT point, bool extend) {
    SetFocus(window_);
    // With Shift held the anchor stays put, so the click extends the selection.
    moveCursor(positionAt(point), extend);
    selecting_ = true;
    // Capture keeps the drag's WM_MOUSEMOVE messages coming once the pointer leaves the window,
    // and the edge scrolling below depends on that.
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
    // The selection changes, with a repaint, only when the position under the pointer moved to
    // another offset.
    if (position != caret_.position()) {
        editor_.move(position, true);
        InvalidateRect(window_, nullptr, FALSE);
        updateCaret();
    }
}

// A double click selects the word, or the number, under the mouse.
void ResultsBoxControl::onDoubleClick(POINT point) {
    // The word's start becomes the anchor and its end the insertion point; an empty span just
    // places the insertion point.
    const TextSpan word = editor_.wordAround(positionAt(point));
    setSelection(word.from, word.to);
}

} // namespace vintrale::win32
