#pragma once

#include "common/core/caret.h"
#include "common/results_box/box_text.h"

#include <string_view>

namespace vintrale {

// Which side of the insertion point Backspace (before) and Delete (after) reach when nothing is
// selected.
enum class RemovalSide { before, after };

// A stretch of the text, [from, to).
struct TextSpan {
    int from = 0;
    int to = 0;
    bool operator==(const TextSpan&) const = default;
};

// The results box's edits, written once for both front ends: what typing, pasting, deleting,
// selecting and formatting do to the text and the caret. The front ends keep the keys, the
// layout, the paint, the clipboard and assistive technology, and come here for every change of
// the text or the caret; they tell their view afterwards.
//
// It works on the box's own text and caret, which outlive it. After any edit neither end of the
// selection lies outside the text or inside a surrogate pair, and the format typed text takes
// (the caret's insertion format) follows one rule: after typed text, that text's format; after a
// move, a selection or a deletion, the format of the character before the insertion point.
//
// Char is the front end's code unit (char16_t for Qt, wchar_t for Win32); the code is compiled
// once, here, for both.
template <typename Char> class Editor {
public:
    using View = std::basic_string_view<Char>;

    Editor(BoxText<Char>& text, Caret& caret) : text_(text), caret_(caret) {}
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // Puts text in place of the selection (at the insertion point when nothing is selected) in
    // format, and leaves the insertion point just after it with nothing selected. Typing or
    // deleting beside a lone half of a pair can join two halves into one character; the
    // insertion point then goes after it.
    void replaceSelection(View inserted, int format);
    // The same for Latin-1 text, such as a ticket's digits: at the end of the box with nothing
    // selected (a refresh's road) it is widened as it is copied, with no copy of its own.
    void replaceSelectionLatin1(std::string_view text, int format);
    // Sets the format the next typed text takes and gives it to the selection; true when that
    // changed the text's formats (there was a selection).
    bool applyFormat(int format);

    // Selects from anchor to position, both kept inside the text; the insertion point is at
    // position.
    void setSelection(int anchor, int position);
    void selectAll() { setSelection(0, text_.length()); }
    // Moves the insertion point to a position kept inside the text; extend keeps the anchor
    // where it is, so the selection grows or shrinks to the new position.
    void move(int to, bool extend);

    // Selects what Backspace or Delete removes: the selection when there is one, or else the one
    // character on that side of the insertion point (a surrogate pair whole, a line break as any
    // other character). False when there is nothing to remove, at that end of the text. The
    // front end removes it as typing over a selection does: replaceSelection with nothing.
    bool selectForRemoval(RemovalSide side);

    // The word, or number, around position, as a double click takes it: the word characters
    // (common/results_box/word_rule.h) on both sides, whole code points. Empty, at position,
    // between two other characters.
    TextSpan wordAround(int position) const;

    // The selected text as the box holds it, every line break one "\n"; each front end turns the
    // breaks into its platform's at its clipboard. Valid until the next edit.
    View selectedText() const;

private:
    BoxText<Char>& text_;
    Caret& caret_;
};

extern template class Editor<char16_t>;
extern template class Editor<wchar_t>;

} // namespace vintrale
