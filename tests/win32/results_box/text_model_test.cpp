/*
 * Tests TextModel, which keeps text with every kind of break stored as one "\n", a table of
 * formats reached by index, runs of (start, format index) and a table of line starts. append takes
 * wide text; appendAscii takes a narrow piece and refuses it whole if any byte is beyond ASCII.
 * replace and setFormat must keep the runs merged and the lines in step, and clear empties the
 * text while deciding which formats it keeps.
 */
#include "win32/results_box/text_model.h"

#include <gtest/gtest.h>

namespace vintrale::win32 {
namespace {

using ModelRun = TextModel::Run;

// Two formats that differ only in their last field, so formatIndex has to give them separate
// indexes.
BoxFormat red() {
    return {L"宋体", 320, 0, 0, 0x0000FF};
}
BoxFormat blue() {
    return {L"宋体", 320, 0, 0, 0xFF0000};
}

TEST(TextModel, EveryKindOfLineBreakBecomesOneNewLine) {
    struct Case {
        const wchar_t* written;
        const wchar_t* kept;
        std::vector<int> lineStarts;
    };
    const Case cases[] = {
        {L"", L"", {0}},
        {L"ab", L"ab", {0}},
        {L"a\r\nb", L"a\nb", {0, 2}},
        {L"a\rb\nc", L"a\nb\nc", {0, 2, 4}},
        {L"a\u2028b\u2029", L"a\nb\n", {0, 2, 4}},
        {L"\r\n\r\n", L"\n\n", {0, 1, 2}},
        {L"a\n\rb", L"a\n\nb", {0, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.written)));
        TextModel model;
        model.append(c.written, TextModel::defaultFormat);
        EXPECT_EQ(model.text(), c.kept);
        std::vector<int> starts;
        for (int line = 0; line < model.lineCount(); ++line) {
            starts.push_back(model.lineStart(line));
        }
        EXPECT_EQ(starts, c.lineStarts);
    }
}

// The narrow road a ticket's pieces take settles breaks as the wide one does, and a piece with
// anything beyond ASCII is refused whole, wherever that character sits.
TEST(TextModel, AsciiPiecesSettleBreaksAsWideOnesAndOthersAreRefusedWhole) {
    struct Case {
        const char* written;
        bool taken;
        const wchar_t* kept; // after "z" written before
        std::vector<int> lineStarts;
    };
    // The refused cases hold bytes above 0x7F. Even the ASCII "a\r\nb" before them is not written,
    // so the text stays "z" and no run is added.
    const Case cases[] = {
        {"ab", true, L"zab", {0}},
        {"a\r\nb", true, L"za\nb", {0, 3}},
        {"a\rb\nc\t", true, L"za\nb\nc\t", {0, 3, 5}},
        {"\r\n\r\n", true, L"z\n\n", {0, 2, 3}},
        {"a\n\rb", true, L"za\n\nb", {0, 3, 4}},
        {"a\r\nb\xe4\xb8\xad", false, L"z", {0}},
        {"\xe4\xb8\xad\n", false, L"z", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        TextModel model;
        const int r = model.formatIndex(red());
        // The "z" goes first in format 0, so the expected runs show that a taken piece adds just
        // {1, r} after it, and each line start is shifted by one.
        model.append(L"z", TextModel::defaultFormat);
        EXPECT_EQ(model.appendAscii(c.written, r), c.taken);
        EXPECT_EQ(model.text(), c.kept);
        std::vector<int> starts;
        for (int line = 0; line < model.lineCount(); ++line) {
            starts.push_back(model.lineStart(line));
        }
        EXPECT_EQ(starts, c.lineStarts);
        const std::vector<ModelRun> runs =
            c.taken ? std::vector<ModelRun>{{0, 0}, {1, r}} : std::vector<ModelRun>{{0, 0}};
        EXPECT_EQ(model.runs(), runs);
    }
}

// A "\r" at the end of one piece and "\n" at the start of the next are two breaks, as two
// separate writes of them are.
TEST(TextModel, ABreakSplitAcrossPiecesCountsTwice) {
    // Breaks are settled within each call, so this "\r" and "\n" are not joined into one break and
    // make an empty line between "a" and "b".
    TextModel model;
    model.append(L"a\r", 0);
    model.append(L"\nb", 0);
    EXPECT_EQ(model.text(), L"a\n\nb");
    EXPECT_EQ(model.lineCount(), 3);
}

TEST(TextModel, TicketPiecesMakeOneRunPerPieceAndOneLinePerTicket) {
    TextModel model;
    const int r = model.formatIndex(red());
    const int b = model.formatIndex(blue());
    EXPECT_EQ(model.formatIndex(red()), r); // found again, not added
    for (int ticket = 0; ticket < 3; ++ticket) {
        model.appendAscii("01 02 03 04 05 06 ", r);
        model.appendAscii("+07\r\n", b);
    }
    // Each ticket writes 18 + 5 characters, and "\r\n" is kept as one, so each ticket is 22 long:
    // runs start at 0, 18, 22, 40, 44 and 62.
    EXPECT_EQ(model.length(), 3 * 22);
    EXPECT_EQ(model.lineCount(), 4); // the last, empty line after the final break
    EXPECT_EQ(model.lineEnd(0), 21);
    EXPECT_EQ(model.lineAt(22), 1);
    EXPECT_EQ(model.lineAt(model.length()), 3);
    EXPECT_EQ(model.runs(),
              (std::vector<ModelRun>{{0, r}, {18, b}, {22, r}, {40, b}, {44, r}, {62, b}}));
    EXPECT_EQ(model.formatIndexAt(17), r);
    // A break keeps the format of the piece that wrote it.
    EXPECT_EQ(model.formatIndexAt(21), b); // the break is blue
}

// After clear, the runs are empty and an empty text still answers format 0 at offset 0. The format
// table stays, so the index r that was given earlier still finds red.
TEST(TextModel, ClearEmptiesTheTextButKeepsTheFormatsIndexes) {
    TextModel model;
    const int r = model.formatIndex(red());
    model.append(L"x\ny", r);
    model.clear();
    EXPECT_EQ(model.text(), L"");
    EXPECT_EQ(model.lineCount(), 1);
    EXPECT_TRUE(model.runs().empty());
    EXPECT_EQ(model.formatIndexAt(0), TextModel::defaultFormat);
    EXPECT_EQ(model.formatIndex(red()), r);
}

// With 100 distinct formats, clear drops the table back to the default alone, and a changed
// formatsGeneration is the sign that earlier indexes no longer hold.
TEST(TextModel, ManyFormatsAreForgottenAtAClearAndTheGenerationSaysSo) {
    TextModel model;
    for (int size = 1; size <= 100; ++size) {
        model.formatIndex({L"宋体", size, 0, 0, 0});
    }
    const int generation = model.formatsGeneration();
    model.clear();
    EXPECT_NE(model.formatsGeneration(), generation);
    EXPECT_EQ(model.formatCount(), 1);
}

// Replacing and formatting parts of the text, as typing and the format step do.
TEST(TextModel, EditsKeepRunsAndLinesRight) {
    struct Case {
        const char* what;
        int from;
        int to;
        const wchar_t* text; // null: a format change of [from, to) to blue
        const wchar_t* expectedText;
        std::vector<ModelRun> expectedRuns;
        int expectedLines;
    };
    // Start: "ab\ncd" with "ab\n" red (1) and "cd" default (0).
    const Case cases[] = {
        {"insert in the middle", 1, 1, L"X", L"aXb\ncd", {{0, 1}, {1, 2}, {2, 1}, {4, 0}}, 2},
        {"replace across the break", 1, 4, L"Z", L"aZd", {{0, 1}, {1, 2}, {2, 0}}, 1},
        {"insert a break", 4, 4, L"\r\n", L"ab\nc\nd", {{0, 1}, {3, 0}, {4, 2}, {5, 0}}, 3},
        {"delete everything", 0, 5, L"", L"", {}, 1},
        {"append at the end", 5, 5, L"e", L"ab\ncde", {{0, 1}, {3, 0}, {5, 2}}, 2},
        {"positions outside are kept inside", -3, 99, L"q", L"q", {{0, 2}}, 1},
        {"format the middle", 1, 4, nullptr, L"ab\ncd", {{0, 1}, {1, 2}, {4, 0}}, 2},
        {"format it all in one", 0, 5, nullptr, L"ab\ncd", {{0, 2}}, 2},
        {"format nothing", 2, 2, nullptr, L"ab\ncd", {{0, 1}, {3, 0}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextModel model;
        const int r = model.formatIndex(red());
        const int b = model.formatIndex(blue());
        // The expected runs use literal numbers: 0 is the default, and new formats are numbered in
        // the order they are first asked for.
        ASSERT_EQ(r, 1);
        ASSERT_EQ(b, 2);
        model.append(L"ab\n", r);
        model.append(L"cd", TextModel::defaultFormat);
        if (c.text != nullptr) {
            model.replace(c.from, c.to, c.text, b);
        } else {
            model.setFormat(c.from, c.to, b);
        }
        EXPECT_EQ(model.text(), c.expectedText);
        EXPECT_EQ(model.runs(), c.expectedRuns);
        EXPECT_EQ(model.lineCount(), c.expectedLines);
        // Whatever the edit, the last line ends at the text's length.
        EXPECT_EQ(model.lineEnd(model.lineCount() - 1), model.length());
    }
}

} // namespace
} // namespace vintrale::win32
