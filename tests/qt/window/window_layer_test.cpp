/*
 * Tests how the results box is filled and formatted. A refresh through the fixture's `results`
 * writes the ticket lines into `box()`. `replayedLines` predicts those lines from the same clock
 * reading and seed offset. `piecesOf` cuts one line of the box's model wherever the format index
 * changes, so red and blue parts can be checked separately. The last test maps each field of a
 * `CharFormat` through `toTextCharFormat` to the `QTextCharFormat` properties it must set.
 */
#include "common/lottery/ticket_draw.h"
#include "qt/window/text_formats.h"
#include "tests/qt/window/draw_fixture.h"

#include <QRegularExpression>
#include <QTest>
#include <vector>

namespace vintrale::qt {
namespace {

using ResultsDisplayTest = DrawFixture;

// The lines the same clock and offset must give, drawn apart from the box.
QStringList replayedLines(std::uint32_t clockReading, std::uint32_t seedOffset, int count) {
    // A fresh `RandomSource` built on the same clock reading and given the same seed offset is
    // expected to draw the same tickets as the refresh did; the refresh test below relies on this
    // to predict the box's text.
    StandingClock clock{clockReading};
    RandomSource replay(&StandingClock::read, &clock);
    replay.setSeedOffset(seedOffset);
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const RedPart red = drawRedPart(replay);
        // Only the first 18 characters of the red part and 3 of the blue part are kept, matching
        // the piece sizes the format test checks: red text ending in a space, blue text starting
        // with "+".
        const BluePart blue = drawBlueNumber(replay);
        // The box keeps the line break as one "\n".
        lines.append(QString::fromLatin1(red.textView().data(), 18) +
                     QString::fromLatin1(blue.textView().data(), 3));
    }
    return lines;
}

// The pieces of one line of the box, each with the format of its characters.
struct Piece {
    QString text;
    QTextCharFormat format;
};
// Each piece's format is read from the box at the piece's first character. The line break is never
// part of a piece, because `lineEnd` stops before it. An empty line gives no pieces, since the
// loop starts past its end. Example: 18 red characters, then 3 blue, give pieces [start, start+18)
// and [start+18, start+21).
std::vector<Piece> piecesOf(const ResultsBox& box, int line) {
    const ResultsBoxModel& content = box.content();
    std::vector<Piece> pieces;
    int pieceStart = content.lineStart(line);
    const int end = content.lineEnd(line);
    // The first character always belongs to the first piece, so the scan starts one past it; `at
    // == end` closes the last piece even when its format matches the piece's start.
    for (int at = pieceStart + 1; at <= end; ++at) {
        if (at == end || content.formatIndexAt(at) != content.formatIndexAt(pieceStart)) {
            pieces.push_back({qtView(content.text()).mid(pieceStart, at - pieceStart).toString(),
                              box.charFormatAt(pieceStart)});
            pieceStart = at;
        }
    }
    return pieces;
}

// Each ticket's line holds the red text in the red format, then "+" and the blue number in the
// blue one; the line break after it is blue too.
TEST_F(ResultsDisplayTest, RedNumbersAreRedAndPlusNumberAndBreakAreBlue) {
    // A count of 4 gives four ticket lines, each ending in a break, so the model holds five lines,
    // the last one empty.
    setCount(QStringLiteral("4"));
    // A refresh before, so the formats cannot come from the box's start.
    results.refreshResults();
    results.refreshResults();

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // Every piece and every break must share the same font family, size 16, and no bold, italic,
    // underline or strikeout; only the colour tells red and blue apart.
    auto expectSongSixteen = [](const QTextCharFormat& format, const QString& where) {
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{QStringLiteral("宋体")})
            << where.toStdString();
        EXPECT_EQ(format.fontPointSize(), 16.0) << where.toStdString();
        EXPECT_FALSE(format.font().bold()) << where.toStdString();
        EXPECT_FALSE(format.fontItalic()) << where.toStdString();
        EXPECT_FALSE(format.fontUnderline()) << where.toStdString();
        EXPECT_FALSE(format.fontStrikeOut()) << where.toStdString();
    };

    const ResultsBoxModel& content = box().content();
    ASSERT_EQ(content.lineCount(), 5);
    for (int line = 0; line < content.lineCount(); ++line) {
        const QString where = QStringLiteral("line %1").arg(line + 1);
        const int start = content.lineStart(line);
        // The break closing the line before is the character just before this line's start;
        // checking it here covers every break, including the one after the last ticket.
        if (line > 0) {
            ASSERT_EQ(content.text().at(start - 1), QLatin1Char('\n'));
            const QTextCharFormat lineBreak = box().charFormatAt(start - 1);
            EXPECT_EQ(lineBreak.foreground().color(), blue) << where.toStdString() << " break";
            expectSongSixteen(lineBreak, where + QStringLiteral(" break"));
        }
        if (line == content.lineCount() - 1) {
            EXPECT_EQ(content.lineEnd(line), start); // after the last break, nothing
            break;
        }
        const std::vector<Piece> pieces = piecesOf(box(), line);
        // Exactly two pieces means each part has one uniform format index; a change of format
        // inside the red numbers or inside "+NN" would add a piece.
        ASSERT_EQ(pieces.size(), 2u) << where.toStdString();
        EXPECT_EQ(pieces[0].text.size(), 18) << where.toStdString();
        EXPECT_TRUE(pieces[0].text.endsWith(QLatin1Char(' '))) << where.toStdString();
        EXPECT_EQ(pieces[0].format.foreground().color(), red) << where.toStdString();
        expectSongSixteen(pieces[0].format, where);
        EXPECT_TRUE(pieces[1].text.startsWith(QLatin1Char('+'))) << where.toStdString();
        EXPECT_EQ(pieces[1].text.size(), 3) << where.toStdString();
        EXPECT_EQ(pieces[1].format.foreground().color(), blue) << where.toStdString();
        expectSongSixteen(pieces[1].format, where);
    }
}

TEST_F(ResultsDisplayTest, TypedTextAndSelectionAreGoneAfterARefresh) {
    setCount(QStringLiteral("2"));
    results.refreshResults();
    box().setFocus();
    QTest::keyClicks(&box(), QStringLiteral("typed"));
    box().selectAll();
    ASSERT_TRUE(boxText().contains(QStringLiteral("typed")));

    // The offset is read before the refresh so the replay starts from the seed offset that refresh
    // drew with.
    const std::uint32_t offsetBefore = random.seedOffset();
    results.refreshResults();

    QStringList expected = replayedLines(clock.now, offsetBefore, 2);
    // The empty string stands for the line after the last ticket's break.
    expected.append(QString());
    EXPECT_EQ(boxLines(), expected);
    // The insertion point rests after the last line's break, with nothing selected.
    EXPECT_FALSE(box().hasSelection());
    // Refreshing puts the cursor at the very end of the text, so typed text would go after the
    // last break.
    EXPECT_EQ(box().cursorPosition(), box().content().length());
}

TEST(TextCharFormat, SetsEveryPropertyOfTheFormat) {
    struct Case {
        const char* what;
        CharFormat format;
        bool bold, italic, underline, strikeout;
        std::optional<QColor> color; // none: the automatic colour
        double baselineOffset;
    };
    // The colour's low byte is red, the next green, the next blue: 0x00123456 gives (0x56, 0x34,
    // 0x12), and 16711680 (0xFF0000) gives pure blue. The effect bits 1, 2, 4 and 8 are bold,
    // italic, underline and strikeout, so 31 sets all four. The offset is a percentage of the
    // size: 4 on 16 gives 25.0, and -8 on 16 gives -50.0.
    const Case cases[] = {
        {"red", {"宋体", 16, 0, 0, 255u}, false, false, false, false, QColor(255, 0, 0), 0.0},
        {"blue", {"宋体", 16, 0, 0, 16711680u}, false, false, false, false, QColor(0, 0, 255), 0.0},
        {"byte order",
         {"宋体", 9, 0, 0, 0x00123456u},
         false,
         false,
         false,
         false,
         QColor(0x56, 0x34, 0x12),
         0.0},
        {"automatic",
         {"宋体", 9, 0, 0, automaticColor},
         false,
         false,
         false,
         false,
         std::nullopt,
         0.0},
        {"bold", {"宋体", 9, 0, 1, 0u}, true, false, false, false, QColor(0, 0, 0), 0.0},
        {"italic", {"宋体", 9, 0, 2, 0u}, false, true, false, false, QColor(0, 0, 0), 0.0},
        {"underline", {"宋体", 9, 0, 4, 0u}, false, false, true, false, QColor(0, 0, 0), 0.0},
        {"strikeout", {"宋体", 9, 0, 8, 0u}, false, false, false, true, QColor(0, 0, 0), 0.0},
        {"protected and higher bits ignored",
         {"宋体", 9, 0, 16 | 64 | 0x100, 0u},
         false,
         false,
         false,
         false,
         QColor(0, 0, 0),
         0.0},
        {"all effects", {"宋体", 9, 0, 31, 0u}, true, true, true, true, QColor(0, 0, 0), 0.0},
        {"raised", {"宋体", 16, 4, 0, 0u}, false, false, false, false, QColor(0, 0, 0), 25.0},
        {"lowered", {"宋体", 16, -8, 0, 0u}, false, false, false, false, QColor(0, 0, 0), -50.0},
    };
    for (const Case& c : cases) {
        const QTextCharFormat applied = toTextCharFormat(c.format);
        EXPECT_EQ(applied.fontFamilies().toStringList(), QStringList{QStringLiteral("宋体")})
            << c.what;
        EXPECT_EQ(applied.fontPointSize(), c.format.size) << c.what;
        EXPECT_EQ(applied.fontWeight(), c.bold ? QFont::Bold : QFont::Normal) << c.what;
        EXPECT_EQ(applied.fontItalic(), c.italic) << c.what;
        EXPECT_EQ(applied.fontUnderline(), c.underline) << c.what;
        EXPECT_EQ(applied.fontStrikeOut(), c.strikeout) << c.what;
        if (c.color) {
            // A colour must be set as an explicit foreground brush; the assert stops the colour
            // comparison from reading a default brush.
            ASSERT_TRUE(applied.hasProperty(QTextFormat::ForegroundBrush)) << c.what;
            EXPECT_EQ(applied.foreground().color(), *c.color) << c.what;
        } else {
            // The automatic colour leaves the foreground property unset altogether, rather than
            // setting any particular colour.
            EXPECT_FALSE(applied.hasProperty(QTextFormat::ForegroundBrush)) << c.what;
        }
        EXPECT_DOUBLE_EQ(applied.baselineOffset(), c.baselineOffset) << c.what;
        // A nonzero baseline offset must also switch the vertical alignment to `AlignBaseline`; a
        // zero offset keeps `AlignNormal`.
        EXPECT_EQ(applied.verticalAlignment(), c.baselineOffset == 0.0
                                                   ? QTextCharFormat::AlignNormal
                                                   : QTextCharFormat::AlignBaseline)
            << c.what;
    }
}

// An automatic colour written over a coloured one must not keep the old colour.
TEST_F(ResultsDisplayTest, AutomaticColourLeavesNoEarlierColourBehind) {
    // Position 0 is the first red character of the only ticket line, so its format shows what the
    // automatic red colour produced.
    formats.redFormat->color = automaticColor;
    setCount(QStringLiteral("1"));
    results.refreshResults();
    EXPECT_FALSE(box().charFormatAt(0).hasProperty(QTextFormat::ForegroundBrush));
}

} // namespace
} // namespace vintrale::qt
