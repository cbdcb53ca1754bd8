/*
 * Tests ResultsBoxModel, the box's plain text together with character formats kept as runs. It
 * checks three things. Every form of line break, including the Unicode line and paragraph
 * separators, is stored as a single newline, whether the text is appended or replaced into the
 * middle. Lines and positions map onto each other. Format runs stay with their characters and
 * merge when neighbouring runs share a format.
 */
#include "qt/results_box/model.h"

#include <QTextCharFormat>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace vintrale {
namespace {

// A format carrying only a foreground colour; the three colours used below give the three formats
// named A, B and C.
QTextCharFormat coloured(Qt::GlobalColor colour) {
    QTextCharFormat format;
    format.setForeground(QColor(colour));
    return format;
}

// The runs as (start, format) pairs, for comparing at a glance.
std::vector<std::pair<int, int>> runsOf(const ResultsBoxModel& text) {
    std::vector<std::pair<int, int>> runs;
    for (const ResultsBoxModel::Run& run : text.runs()) {
        runs.emplace_back(run.start, run.format);
    }
    return runs;
}

TEST(ResultsBoxModel, EveryKindOfLineBreakBecomesOneNewline) {
    struct Case {
        const char16_t* written;
        const char16_t* kept;
        int lines;
    };
    // A CR LF pair is one break, but LF then CR is two, and CR CR LF is a lone CR followed by a CR
    // LF pair, also two. The line count is the number of breaks plus one, so the empty text has
    // one line and a trailing break adds an empty last line.
    const Case cases[] = {
        {u"a\r\nb", u"a\nb", 2},   {u"a\rb", u"a\nb", 2},       {u"a\nb", u"a\nb", 2},
        {u"a\u2029b", u"a\nb", 2}, {u"a\u2028b", u"a\nb", 2},   {u"a\r\n\r\nb", u"a\n\nb", 3},
        {u"a\r", u"a\n", 2},       {u"\r\n", u"\n", 2},         {u"", u"", 1},
        {u"a\n\rb", u"a\n\nb", 3}, {u"x\r\r\ny", u"x\n\ny", 3}, {u"+08\r\n", u"+08\n", 2},
    };
    for (const Case& c : cases) {
        ResultsBoxModel text;
        text.append(QStringView(c.written), ResultsBoxModel::defaultFormat);
        const QString written = QString::fromUtf16(c.written);
        EXPECT_EQ(text.text(), QString::fromUtf16(c.kept)) << written.toStdString();
        EXPECT_EQ(text.lineCount(), c.lines) << written.toStdString();
        // The same through an edit in the middle of a text.
        ResultsBoxModel edited;
        edited.append(u"<>", ResultsBoxModel::defaultFormat);
        // Replacing the empty range at 1 inserts between the angle brackets, so the same
        // normalisation must hold on the edit path as on append.
        edited.replace(1, 1, QStringView(c.written), ResultsBoxModel::defaultFormat);
        EXPECT_EQ(edited.text(), u'<' + QString::fromUtf16(c.kept) + u'>') << written.toStdString();
        EXPECT_EQ(edited.lineCount(), c.lines) << written.toStdString();
    }
}

TEST(ResultsBoxModel, FindsLinesByPositionAndPositionsByLine) {
    ResultsBoxModel text;
    text.append(u"ab\n\ncde\n", ResultsBoxModel::defaultFormat);
    ASSERT_EQ(text.lineCount(), 4);
    // The second line is the empty one between the two breaks and the last is the empty one after
    // the final break; a line's end excludes its newline, so an empty line starts and ends at the
    // same position.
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
}

// Two formats side by side, "aaaa" in A and "bbbb" in B, then one edit: the formats around the
// edit stay where their characters went.
TEST(ResultsBoxModel, EditsKeepTheFormatsAroundThem) {
    struct Case {
        const char* what;
        // A half-open range [from, to) over the eight characters aaaabbbb.
        int from, to;
        const char16_t* inserted; // null: only the format is set
        char format;              // 'A', 'B' or 'C'
        const char16_t* text;
        std::vector<std::pair<int, char>> runs;
    };
    // Two worked examples. In "across the border", positions 2 to 6 ("aabb") are replaced by X in
    // C, leaving aa in A at 0, X in C at 2 and bb in B at 3. In "format over the border", the A/B
    // border moves from 4 to 3 instead of a new run being added.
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
        ResultsBoxModel text;
        const int a = text.formatIndex(coloured(Qt::red));
        const int b = text.formatIndex(coloured(Qt::blue));
        const int cFormat = text.formatIndex(coloured(Qt::green));
        // An equal format is looked up rather than added again, so it returns the same index.
        EXPECT_EQ(text.formatIndex(coloured(Qt::red)), a) << "a format is found again";
        auto index = [&](char name) {
            return name == 'A' ? a : name == 'B' ? b : cFormat;
        };
        text.append(u"aaaa", a);
        text.append(u"bbbb", b);
        // A null insertion tests setFormat, which recolours a range without touching the text.
        if (c.inserted != nullptr) {
            text.replace(c.from, c.to, QStringView(c.inserted), index(c.format));
        } else {
            text.setFormat(c.from, c.to, index(c.format));
        }
        EXPECT_EQ(text.text(), QString::fromUtf16(c.text)) << c.what;
        std::vector<std::pair<int, int>> expected;
        for (const auto& [start, name] : c.runs) {
            expected.emplace_back(start, index(name));
        }
        EXPECT_EQ(runsOf(text), expected) << c.what;
    }
}

} // namespace
} // namespace vintrale
