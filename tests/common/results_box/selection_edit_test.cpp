// What typing, pasting and deleting do to the results box's text and insertion point, the same
// on both front ends.
#include "code_units.h"
#include "common/results_box/selection_edit.h"

#include <string>

namespace vintrale {
namespace {

template <typename Char> class SelectionEdit : public testing::Test {};
TYPED_TEST_SUITE(SelectionEdit, CodeUnits, CodeUnitNames);

TYPED_TEST(SelectionEdit, TextReplacesTheSelectionAndTheCaretFollowsIt) {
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
    using Model = TestModel<TypeParam>;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model text;
        text.append(unitsOf<TypeParam>(c.before), Model::defaultFormat);
        Caret caret;
        caret.setAnchor(c.anchor);
        caret.setPosition(c.position);
        replaceSelection<TypeParam>(text, caret, unitsOf<TypeParam>(c.typed), Model::defaultFormat);
        EXPECT_EQ(text.text(), unitsOf<TypeParam>(c.after));
        EXPECT_EQ(caret.position(), c.caret);
        EXPECT_FALSE(caret.hasSelection());
    }
}

// Typed text keeps the format it was typed in; after a deletion the next text takes the format
// of what now stands before the insertion point.
TYPED_TEST(SelectionEdit, TheNextTextTakesTheRightFormat) {
    using Model = TestModel<TypeParam>;
    Model text;
    const int redIndex = text.formatIndex(red);
    const int blueIndex = text.formatIndex(blue);
    text.append(unitsOf<TypeParam>(u"01"), redIndex);
    text.append(unitsOf<TypeParam>(u"16"), blueIndex);
    Caret caret;
    caret.collapseTo(2);
    replaceSelection<TypeParam>(text, caret, unitsOf<TypeParam>(u"+"), Model::defaultFormat);
    EXPECT_EQ(caret.insertionFormat(), Model::defaultFormat);
    EXPECT_EQ(text.formatIndexAt(2), Model::defaultFormat);
    caret.setAnchor(1);
    replaceSelection<TypeParam>(text, caret, {}, Model::defaultFormat);
    EXPECT_EQ(text.text(), unitsOf<TypeParam>(u"016"));
    EXPECT_EQ(caret.insertionFormat(), redIndex);
}

} // namespace
} // namespace vintrale
