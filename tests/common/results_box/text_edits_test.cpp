// The results box's text under the edits of typing and of the format step: line breaks
// settled, lines found, formats kept around an edit.
#include "code_units.h"

#include <utility>
#include <vector>

namespace vintrale {
namespace {

template <typename Char> class TextEdits : public testing::Test {};
TYPED_TEST_SUITE(TextEdits, CodeUnits, CodeUnitNames);

// The runs as (start, format) pairs, for comparing at a glance.
template <typename Char> std::vector<std::pair<int, int>> runsOf(const BoxText<Char>& text) {
    std::vector<std::pair<int, int>> runs;
    for (const FormatRun& run : text.runs()) {
        runs.emplace_back(run.start, run.format);
    }
    return runs;
}

TYPED_TEST(TextEdits, EveryKindOfLineBreakBecomesOneNewline) {
    struct Case {
        const char16_t* written;
        const char16_t* kept;
        std::vector<int> lineStarts;
    };
    const Case cases[] = {
        {u"", u"", {0}},
        {u"ab", u"ab", {0}},
        {u"a\r\nb", u"a\nb", {0, 2}},
        {u"a\rb", u"a\nb", {0, 2}},
        {u"a\nb", u"a\nb", {0, 2}},
        {u"a\u2029b", u"a\nb", {0, 2}},
        {u"a\u2028b", u"a\nb", {0, 2}},
        {u"a\u2028b\u2029", u"a\nb\n", {0, 2, 4}},
        {u"a\rb\nc", u"a\nb\nc", {0, 2, 4}},
        {u"a\r\n\r\nb", u"a\n\nb", {0, 2, 3}},
        {u"a\r", u"a\n", {0, 2}},
        {u"\r\n", u"\n", {0, 1}},
        {u"\r\n\r\n", u"\n\n", {0, 1, 2}},
        {u"a\n\rb", u"a\n\nb", {0, 2, 3}},
        {u"x\r\r\ny", u"x\n\ny", {0, 2, 3}},
        {u"+08\r\n", u"+08\n", {0, 4}},
    };
    using Model = TestModel<TypeParam>;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.written)));
        Model text;
        text.append(unitsOf<TypeParam>(c.written), Model::defaultFormat);
        EXPECT_EQ(text.text(), unitsOf<TypeParam>(c.kept));
        EXPECT_EQ(lineStartsOf(text), c.lineStarts);
        // The same through an edit in the middle of a text.
        Model edited;
        edited.append(unitsOf<TypeParam>(u"<>"), Model::defaultFormat);
        edited.replace(1, 1, unitsOf<TypeParam>(c.written), Model::defaultFormat);
        EXPECT_EQ(edited.text(), unitsOf<TypeParam>(u"<" + std::u16string(c.kept) + u">"));
        std::vector<int> shifted{0};
        for (std::size_t line = 1; line < c.lineStarts.size(); ++line) {
            shifted.push_back(c.lineStarts[line] + 1);
        }
        EXPECT_EQ(lineStartsOf(edited), shifted);
    }
}

// A "\r" at the end of one piece and "\n" at the start of the next are two breaks, as two
// separate writes of them are.
TYPED_TEST(TextEdits, ABreakSplitAcrossPiecesCountsTwice) {
    TestModel<TypeParam> model;
    model.append(unitsOf<TypeParam>(u"a\r"), 0);
    model.append(unitsOf<TypeParam>(u"\nb"), 0);
    EXPECT_EQ(model.text(), unitsOf<TypeParam>(u"a\n\nb"));
    EXPECT_EQ(model.lineCount(), 3);
}

// Positions before the text are on its first line, and after it on its last: never a line
// before the first, which has no start.
TYPED_TEST(TextEdits, FindsLinesByPositionAndPositionsByLine) {
    TestModel<TypeParam> text;
    text.append(unitsOf<TypeParam>(u"ab\n\ncde\n"), 0);
    ASSERT_EQ(text.lineCount(), 4);
    const int starts[] = {0, 3, 4, 8};
    const int ends[] = {2, 3, 7, 8};
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(text.lineStart(line), starts[line]) << line;
        EXPECT_EQ(text.lineEnd(line), ends[line]) << line;
    }
    const int lineOf[] = {0, 0, 0, 1, 2, 2, 2, 2, 3};
    for (int position = 0; position <= text.length(); ++position) {
        EXPECT_EQ(text.lineAt(position), lineOf[position]) << position;
    }
    EXPECT_EQ(text.lineAt(-1), 0);
    EXPECT_EQ(text.lineAt(text.length() + 5), 3);
}

// Two formats side by side, "aaaa" in A and "bbbb" in B, then one edit: the formats around the
// edit stay where their characters went.
TYPED_TEST(TextEdits, EditsKeepTheFormatsAroundThem) {
    struct Case {
        const char* what;
        int from, to;
        const char16_t* inserted; // null: only the format is set
        char format;              // 'A', 'B' or 'C'
        const char16_t* text;
        std::vector<std::pair<int, char>> runs;
    };
    const Case cases[] = {
        {"across the border", 2, 6, u"X", 'C', u"aaXbb", {{0, 'A'}, {2, 'C'}, {3, 'B'}}},
        {"removing the border", 2, 6, u"", 'C', u"aabb", {{0, 'A'}, {2, 'B'}}},
        {"same format merges", 4, 4, u"a", 'A', u"aaaaabbbb", {{0, 'A'}, {5, 'B'}}},
        {"whole first run", 0, 4, u"", 'C', u"bbbb", {{0, 'B'}}},
        {"at the very start", 0, 0, u"c", 'C', u"caaaabbbb", {{0, 'C'}, {1, 'A'}, {5, 'B'}}},
        {"everything", 0, 8, u"z", 'C', u"z", {{0, 'C'}}},
        {"format inside a run",
         1,
         3,
         nullptr,
         'C',
         u"aaaabbbb",
         {{0, 'A'}, {1, 'C'}, {3, 'A'}, {4, 'B'}}},
        {"format over the border", 3, 5, nullptr, 'B', u"aaaabbbb", {{0, 'A'}, {3, 'B'}}},
        {"format of everything", 0, 8, nullptr, 'A', u"aaaabbbb", {{0, 'A'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestModel<TypeParam> text;
        const int a = text.formatIndex(red);
        const int b = text.formatIndex(blue);
        const int cFormat = text.formatIndex(green);
        EXPECT_EQ(text.formatIndex(red), a) << "a format is found again";
        auto index = [&](char name) {
            return name == 'A' ? a : name == 'B' ? b : cFormat;
        };
        text.append(unitsOf<TypeParam>(u"aaaa"), a);
        text.append(unitsOf<TypeParam>(u"bbbb"), b);
        if (c.inserted != nullptr) {
            text.replace(c.from, c.to, unitsOf<TypeParam>(c.inserted), index(c.format));
        } else {
            text.setFormat(c.from, c.to, index(c.format));
        }
        EXPECT_EQ(text.text(), unitsOf<TypeParam>(c.text));
        std::vector<std::pair<int, int>> expected;
        for (const auto& [start, name] : c.runs) {
            expected.emplace_back(start, index(name));
        }
        EXPECT_EQ(runsOf(text), expected);
    }
}

// Replacing and formatting parts of a text of two lines, as typing and the format step do; an
// edit given positions outside the text takes them as its ends.
TYPED_TEST(TextEdits, EditsKeepRunsAndLinesRight) {
    struct Case {
        const char* what;
        int from;
        int to;
        const char16_t* text; // null: a format change of [from, to) to blue
        const char16_t* expectedText;
        std::vector<std::pair<int, int>> expectedRuns;
        int expectedLines;
    };
    // Start: "ab\ncd" with "ab\n" red (1) and "cd" default (0).
    const Case cases[] = {
        {"insert in the middle", 1, 1, u"X", u"aXb\ncd", {{0, 1}, {1, 2}, {2, 1}, {4, 0}}, 2},
        {"replace across the break", 1, 4, u"Z", u"aZd", {{0, 1}, {1, 2}, {2, 0}}, 1},
        {"insert a break", 4, 4, u"\r\n", u"ab\nc\nd", {{0, 1}, {3, 0}, {4, 2}, {5, 0}}, 3},
        {"delete everything", 0, 5, u"", u"", {}, 1},
        {"append at the end", 5, 5, u"e", u"ab\ncde", {{0, 1}, {3, 0}, {5, 2}}, 2},
        {"positions outside are kept inside", -3, 99, u"q", u"q", {{0, 2}}, 1},
        {"a range after the text appends", 7, 9, u"e", u"ab\ncde", {{0, 1}, {3, 0}, {5, 2}}, 2},
        {"format the middle", 1, 4, nullptr, u"ab\ncd", {{0, 1}, {1, 2}, {4, 0}}, 2},
        {"format it all in one", 0, 5, nullptr, u"ab\ncd", {{0, 2}}, 2},
        {"format nothing", 2, 2, nullptr, u"ab\ncd", {{0, 1}, {3, 0}}, 2},
        {"format from outside", -4, 2, nullptr, u"ab\ncd", {{0, 2}, {2, 1}, {3, 0}}, 2},
    };
    using Model = TestModel<TypeParam>;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model model;
        const int r = model.formatIndex(red);
        const int b = model.formatIndex(blue);
        ASSERT_EQ(r, 1);
        ASSERT_EQ(b, 2);
        model.append(unitsOf<TypeParam>(u"ab\n"), r);
        model.append(unitsOf<TypeParam>(u"cd"), Model::defaultFormat);
        if (c.text != nullptr) {
            model.replace(c.from, c.to, unitsOf<TypeParam>(c.text), b);
        } else {
            model.setFormat(c.from, c.to, b);
        }
        EXPECT_EQ(model.text(), unitsOf<TypeParam>(c.expectedText));
        EXPECT_EQ(runsOf(model), c.expectedRuns);
        EXPECT_EQ(model.lineCount(), c.expectedLines);
        EXPECT_EQ(model.lineEnd(model.lineCount() - 1), model.length());
    }
}

} // namespace
} // namespace vintrale
