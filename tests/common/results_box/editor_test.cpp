// What typing, pasting, deleting, selecting and a double click do to the results box's text and
// caret, the same on both front ends.
#include "code_units.h"
#include "common/results_box/editor.h"

#include <algorithm>
#include <string>

namespace vintrale {
namespace {

// A box holding a text in the default format, its caret from anchor to position, and the editor
// over both.
template <typename Char> struct Box {
    Box(std::u16string_view text, int anchor, int position) {
        model.append(unitsOf<Char>(text), TestModel<Char>::defaultFormat);
        caret.setAnchor(anchor);
        caret.setPosition(position);
    }
    std::basic_string<Char> units(std::u16string_view text) const { return unitsOf<Char>(text); }

    TestModel<Char> model;
    Caret caret;
    Editor<Char> editor{model, caret};
};

template <typename Char> class EditorTest : public testing::Test {};
TYPED_TEST_SUITE(EditorTest, CodeUnits, CodeUnitNames);

TYPED_TEST(EditorTest, TextReplacesTheSelectionAndTheCaretFollowsIt) {
    struct Case {
        const char* what;
        std::u16string before;
        int anchor;
        int position;
        std::u16string typed;
        std::u16string after;
        int caret;
    };
    const Case cases[] = {
        {"typing at the end", u"ab", 2, 2, u"c", u"abc", 3},
        {"typing in the middle", u"ab", 1, 1, u"x", u"axb", 2},
        {"over a selection made leftwards", u"abcd", 3, 1, u"x", u"axd", 2},
        {"a deletion", u"abcd", 1, 3, u"", u"ad", 1},
        {"a pasted break settled to one character", u"ab", 1, 1, u"\r\n", u"a\nb", 2},
        {"a paste of many lines over a selection", u"a|b", 1, 2, u"1\r2\u20293", u"a1\n2\n3b", 6},
        {"a whole pair", u"ab", 1, 1, u"\U0001F600", u"a\U0001F600b", 3},
        // Windows hands a character beyond the basic plane over one half at a time.
        {"the high half then the low half", u"a\xD83D", 2, 2, u"\xDE00", u"a\U0001F600", 3},
        {"a high half typed before a lone low one", u"\xDE00", 0, 0, u"\xD83D", u"\U0001F600", 2},
        {"deleting what stood between two lone halves", u"\xD83Dx\xDE00", 1, 2, u"", u"\U0001F600",
         2},
        {"a low half typed after a lone high one, mid-text", u"\xD83D|", 1, 1, u"\xDE00",
         u"\U0001F600|", 2},
        {"positions beyond the text are its end", u"ab", 9, 7, u"c", u"abc", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box<TypeParam> box(c.before, c.anchor, c.position);
        box.editor.replaceSelection(box.units(c.typed), 0);
        EXPECT_EQ(box.model.text(), box.units(c.after));
        EXPECT_EQ(box.caret.position(), c.caret);
        EXPECT_FALSE(box.caret.hasSelection());
    }
}

// Typed text keeps the format it was typed in; after a deletion, a move or a selection the next
// text takes the format of what stands before the insertion point (at the start, of the first
// character).
TYPED_TEST(EditorTest, TheNextTextTakesTheRightFormat) {
    constexpr int boxFormat = TestModel<TypeParam>::defaultFormat;
    Box<TypeParam> box(u"", 0, 0);
    auto& [model, caret, editor] = box;
    const int redIndex = model.formatIndex(red);
    const int blueIndex = model.formatIndex(blue);
    model.append(box.units(u"01"), redIndex);
    model.append(box.units(u"16"), blueIndex);
    editor.move(2, false);
    EXPECT_EQ(caret.insertionFormat(), redIndex);
    editor.replaceSelection(box.units(u"+"), boxFormat);
    EXPECT_EQ(caret.insertionFormat(), boxFormat);
    EXPECT_EQ(model.formatIndexAt(2), boxFormat);
    editor.setSelection(1, 3);
    EXPECT_EQ(caret.insertionFormat(), boxFormat);
    editor.replaceSelection({}, blueIndex);
    EXPECT_EQ(model.text(), box.units(u"016"));
    EXPECT_EQ(caret.insertionFormat(), redIndex) << "a deletion takes the format before";
    editor.move(0, false);
    EXPECT_EQ(caret.insertionFormat(), redIndex) << "at the start, the first character's";
    editor.move(3, true);
    EXPECT_EQ(caret.insertionFormat(), blueIndex);
}

// A format given with nothing selected waits for the next text; given to a selection it changes
// the selected characters and stays for the next text.
TYPED_TEST(EditorTest, AFormatGoesToTheSelectionAndTheNextText) {
    Box<TypeParam> box(u"0102", 2, 2);
    auto& [model, caret, editor] = box;
    const int redIndex = model.formatIndex(red);
    EXPECT_FALSE(editor.applyFormat(redIndex));
    EXPECT_EQ(model.runs().size(), 1u);
    editor.replaceSelection(box.units(u"+"), caret.insertionFormat());
    EXPECT_EQ(model.formatIndexAt(2), redIndex);
    const int blueIndex = model.formatIndex(blue);
    editor.setSelection(0, 2);
    EXPECT_TRUE(editor.applyFormat(blueIndex));
    EXPECT_EQ(model.formatIndexAt(0), blueIndex);
    EXPECT_EQ(model.formatIndexAt(1), blueIndex);
    EXPECT_EQ(model.formatIndexAt(2), redIndex);
    EXPECT_EQ(caret.insertionFormat(), blueIndex);
}

// A refresh's pieces come as Latin-1 bytes: ASCII at the end goes straight in, anything else is
// widened first, and over a selection the piece replaces it as typing does.
TYPED_TEST(EditorTest, LatinOnePiecesGoInAsTypedText) {
    struct Case {
        const char* what;
        int anchor;
        int position;
        std::string piece;
        std::u16string after;
        int caret;
    };
    const Case cases[] = {
        {"ASCII at the end", 3, 3, "+07\r\n", u"01 +07\n", 7},
        {"beyond ASCII at the end", 3, 3, "\xE9\xB5", u"01 \u00E9\u00B5", 5},
        {"over a selection", 0, 2, "22", u"22 ", 2},
        {"in the middle", 1, 1, "\xD7", u"0\u00D71 ", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box<TypeParam> box(u"01 ", c.anchor, c.position);
        const int blueIndex = box.model.formatIndex(blue);
        box.editor.replaceSelectionLatin1(c.piece, blueIndex);
        EXPECT_EQ(box.model.text(), box.units(c.after));
        EXPECT_EQ(box.caret.position(), c.caret);
        EXPECT_FALSE(box.caret.hasSelection());
        EXPECT_EQ(box.caret.insertionFormat(), blueIndex);
        EXPECT_EQ(box.model.formatIndexAt(c.caret - 1), blueIndex);
    }
    // An empty piece changes nothing, and the next text takes the format before the caret.
    Box<TypeParam> box(u"ab", 2, 2);
    box.editor.replaceSelectionLatin1("", box.model.formatIndex(red));
    EXPECT_EQ(box.model.text(), box.units(u"ab"));
    EXPECT_EQ(box.caret.insertionFormat(), TestModel<TypeParam>::defaultFormat);
}

// Moves and selections keep both ends inside the text; a move that extends keeps the anchor.
TYPED_TEST(EditorTest, MovesAndSelectionsStayInsideTheText) {
    struct Case {
        const char* what;
        int anchor;
        int position;
        bool select; // setSelection(anchor, position), or a move from 2 to position
        bool extend;
        int wantAnchor;
        int wantPosition;
    };
    const Case cases[] = {
        {"a move", 0, 3, false, false, 3, 3},
        {"a move that extends", 0, 3, false, true, 2, 3},
        {"a move past the end", 0, 9, false, false, 5, 5},
        {"an extending move before the start", 0, -4, false, true, 2, 0},
        {"a selection leftwards", 4, 1, true, false, 4, 1},
        {"a selection beyond both ends", -2, 8, true, false, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box<TypeParam> box(u"ab\ncd", 2, 2);
        if (c.select) {
            box.editor.setSelection(c.anchor, c.position);
        } else {
            box.editor.move(c.position, c.extend);
        }
        EXPECT_EQ(box.caret.anchor(), c.wantAnchor);
        EXPECT_EQ(box.caret.position(), c.wantPosition);
    }
    Box<TypeParam> box(u"ab\ncd", 3, 3);
    box.editor.selectAll();
    EXPECT_EQ(box.caret.anchor(), 0);
    EXPECT_EQ(box.caret.position(), 5);
}

// Backspace removes what is before the insertion point, Delete what is after it: a surrogate
// pair whole, a line break as one character (so two lines join), or the selection whichever
// the key. At the end they reach towards there is nothing to remove.
TYPED_TEST(EditorTest, BackspaceAndDeleteRemoveOneCharacterOrTheSelection) {
    constexpr auto before = RemovalSide::before;
    constexpr auto after = RemovalSide::after;
    struct Case {
        const char* what;
        std::u16string text;
        int anchor;
        int position;
        RemovalSide side;
        std::u16string left; // what the key leaves
        int caret;
    };
    const Case cases[] = {
        {"Backspace", u"abc", 2, 2, before, u"ac", 1},
        {"Delete", u"abc", 0, 0, after, u"bc", 0},
        {"Backspace at the start", u"ab", 0, 0, before, u"ab", 0},
        {"Delete at the end", u"ab", 2, 2, after, u"ab", 2},
        {"Backspace after a pair", u"a\U0001F600b", 3, 3, before, u"ab", 1},
        {"Delete before a pair", u"a\U0001F600b", 1, 1, after, u"ab", 1},
        {"Backspace after a pair at the end", u"\U00020000", 2, 2, before, u"", 0},
        {"Backspace after a lone high half", u"a\xD83D", 2, 2, before, u"a", 1},
        {"Delete before a lone low half", u"\xDE00z", 0, 0, after, u"z", 0},
        {"Backspace joins two lines", u"ab\nc", 3, 3, before, u"abc", 2},
        {"Delete joins two lines", u"ab\nc", 2, 2, after, u"abc", 2},
        {"Backspace after an empty line", u"a\n\nb", 3, 3, before, u"a\nb", 2},
        {"a pasted \\r\\n is one break", u"a\r\nb", 1, 1, after, u"ab", 1},
        {"Backspace over a selection", u"abcd", 1, 3, before, u"ad", 1},
        {"Delete over a selection made leftwards", u"abcd", 3, 1, after, u"ad", 1},
        {"Delete over a selection at the end", u"abcd", 2, 4, after, u"ab", 2},
        {"from past the end", u"abc", 9, 9, before, u"ab", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box<TypeParam> box(c.text, c.anchor, c.position);
        auto& [model, caret, editor] = box;
        const bool removes = editor.selectForRemoval(c.side);
        EXPECT_EQ(removes, model.text() != box.units(c.left));
        if (removes) {
            editor.replaceSelection({}, caret.insertionFormat());
        }
        EXPECT_EQ(model.text(), box.units(c.left));
        EXPECT_EQ(caret.position(), c.caret);
        EXPECT_FALSE(caret.hasSelection());
        const auto breaks = std::count(c.left.begin(), c.left.end(), u'\n');
        EXPECT_EQ(model.lineCount(), 1 + static_cast<int>(breaks));
    }
}

// A double click takes the run of letters and digits around it, whole code points, by one rule
// on both front ends.
TYPED_TEST(EditorTest, ADoubleClickTakesTheWordOrNumberAroundIt) {
    struct Case {
        const char* what;
        std::u16string text;
        int at;
        TextSpan word;
    };
    const Case cases[] = {
        {"inside a number", u"01 22 +07", 4, {3, 5}},
        {"at a number's start", u"01 22 +07", 3, {3, 5}},
        {"at a number's end", u"01 22 +07", 2, {0, 2}},
        {"between a blank and a sign", u"01 22 +07", 6, {6, 6}},
        {"a sign stays out of the number", u"01 22 +07", 8, {7, 9}},
        {"at the end of the text", u"01 22 +07", 9, {7, 9}},
        {"letters and digits together", u"(ab12cd)", 3, {1, 7}},
        {"underscore and hyphen end a word", u"a_b-c", 2, {2, 3}},
        {"an empty text", u"", 0, {0, 0}},
        {"before the text", u"ab cd", -3, {0, 2}},
        {"beyond the text", u"ab cd", 40, {3, 5}},
        {"ideographs", u"注数 5", 1, {0, 2}},
        {"ideographs and digits run together", u"第12期，", 1, {0, 4}},
        {"ideographic punctuation ends a word", u"中文。数字", 1, {0, 2}},
        {"the ideographic space too", u"中文\u3000数字", 3, {3, 5}},
        {"ideographic zero", u"二〇二四", 2, {0, 4}},
        {"kana with the prolonged sound mark", u"カード 1", 0, {0, 3}},
        {"Hangul", u"번호 7", 1, {0, 2}},
        {"an ideograph beyond the basic plane", u"a\U00020BB7b c", 1, {0, 4}},
        {"inside that pair", u"a\U00020BB7b c", 2, {0, 4}},
        {"an emoji is no letter", u"ab\U0001F600cd", 2, {0, 2}},
        {"after an emoji", u"ab\U0001F600cd", 4, {4, 6}},
        {"a lone half is no letter",
         u"7\xD83D"
         u"8",
         1,
         {0, 1}},
        {"full-width digits and letters", u"＋０７ＡＢ", 2, {1, 5}},
        {"Latin letters", u"«café» 7", 3, {1, 5}},
        {"Latin-1's signs are not", u"2×3÷4", 2, {2, 3}},
        {"Greek with its accents", u"Ωμέγα-Жук", 2, {0, 5}},
        {"Cyrillic", u"Ωμέγα-Жук", 8, {6, 9}},
        {"a line break ends a word", u"01\n02", 2, {0, 2}},
        {"after the break", u"01\n02", 3, {3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box<TypeParam> box(c.text, 0, 0);
        EXPECT_EQ(box.editor.wordAround(c.at), c.word);
    }
}

// The selection as the box holds it, whatever breaks came in: one "\n" for each, so a front end
// turns them into its platform's once, at its clipboard.
TYPED_TEST(EditorTest, TheSelectedTextHasOneNewlineForEveryBreak) {
    struct Case {
        const char* what;
        int anchor;
        int position;
        std::u16string selected;
    };
    // "05 06\r\n07\r\u2029" and "08\u2028" are held as "05 06\n07\n\n08\n".
    const Case cases[] = {
        {"across every kind of break", 3, 13, u"06\n07\n\n08\n"},
        {"made leftwards", 8, 5, u"\n07"},
        {"nothing selected", 4, 4, u""},
        {"the ends kept inside the text", -1, 30, u"05 06\n07\n\n08\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box<TypeParam> box(u"05 06\r\n07\r\u2029", c.anchor, c.position);
        box.model.append(box.units(u"08\u2028"), 0);
        EXPECT_EQ(box.editor.selectedText(), box.units(c.selected));
    }
}

} // namespace
} // namespace vintrale
