/*
 * Checks ResultsDisplay::refreshResults, which reads the count box once, draws that many tickets
 * from the handlers' random source, and writes them into the results box as red and blue pieces.
 * The expected lines are replayed with a separate RandomSource fed the same clock reading and seed
 * offset, so any change in the draw order or in the clock reads per ticket shows up. The fake
 * clock stands still, which makes the first tickets fixed and lets the tests count clock reads
 * exactly.
 */
#include "common/lottery/ticket_draw.h"
#include "tests/support/fake_front_end.h"

#include <regex>
#include <string>
#include <vector>

namespace vintrale::testing {
namespace {

class ResultsDisplayTest : public FakeFrontEnd {
protected:
    ResultsDisplayTest() { create(); }
    ResultsDisplay& results() { return handlers.resultsDisplay(); }
};

// The lines the same clock and offset must give, drawn apart from the box.
std::vector<std::string> replayedLines(std::uint32_t clockReading, std::uint32_t seedOffset,
                                       int count) {
    // A clock that always returns one reading, handed to RandomSource as a plain function pointer
    // with the struct itself as context.
    struct Standing {
        std::uint32_t now;
        static std::uint32_t read(void* context) { return static_cast<Standing*>(context)->now; }
    } clock{clockReading};
    RandomSource replay(&Standing::read, &clock);
    // The replay starts from the offset the display's source had before the refresh, so both
    // sources walk the same sequence.
    replay.setSeedOffset(seedOffset);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const RedPart red = drawRedPart(replay);
        const BluePart blue = drawBlueNumber(replay);
        // Only the first three characters of the blue text are kept, for example "+08" of
        // "+08\r\n", because the blue piece also carries the line break.
        lines.push_back(std::string(red.textView()) + std::string(blue.textView().substr(0, 3)));
    }
    return lines;
}

TEST_F(ResultsDisplayTest, WritesAsManyTicketLinesAsTheCountSays) {
    struct Case {
        const char* count;
        int lines;
    };
    // The count is read as a leading number: full-width digits, a leading ASCII or full-width
    // space and a plus sign are accepted, and text after the digits is ignored, so "12 3" gives
    // 12. Empty, letters, zero and negative counts all give no lines.
    const Case cases[] = {
        {"5", 5},  {"1", 1},    {"", 0},    {"abc", 0}, {"0", 0},     {"-3", 0},
        {"５", 5}, {"　7x", 7}, {" 7x", 7}, {"+2", 2},  {"12 3", 12}, {"2", 2},
    };
    // Six two-digit numbers, each followed by a space, then "+" and a blue number from 01 to 16.
    const std::regex ticketLine(R"(^(\d\d ){6}\+(0[1-9]|1[0-6])$)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        window.countText = c.count;
        // The offset is read before the refresh because the refresh advances it.
        const std::uint32_t offsetBefore = handlers.randomSource().seedOffset();
        results().refreshResults();

        // Every line ends with its break.
        EXPECT_EQ(window.resultsContent.size(), static_cast<std::size_t>(c.lines) * 22);
        const std::vector<std::string> lines = window.resultLines();
        EXPECT_EQ(lines, replayedLines(system.now, offsetBefore, c.lines));
        for (const std::string& line : lines) {
            EXPECT_TRUE(std::regex_match(line, ticketLine)) << line;
        }
    }
}

TEST_F(ResultsDisplayTest, FirstTicketsOfAStandingClockAreTheKnownOnes) {
    window.countText = "3";
    results().refreshResults();
    EXPECT_EQ(window.resultsContent, "05 06 11 13 20 31 +08\n"
                                     "09 13 15 16 18 31 +04\n"
                                     "02 09 10 13 16 21 +16\n");
    // The seed offset the refresh leaves behind after these three tickets is pinned as well.
    EXPECT_EQ(handlers.randomSource().seedOffset(), 5300u);
}

// Each ticket is two pieces: the red text in redFormat, then "+", the blue number and the line
// break in blueFormat, with the formats as the created event left them.
TEST_F(ResultsDisplayTest, RedTextInTheRedFormatThenTheBlueNumberInTheBlueOne) {
    window.countText = "3";
    results().refreshResults();
    // Three tickets make six pieces, one red and one blue each.
    ASSERT_EQ(window.pieces.size(), 6u);
    for (std::size_t i = 0; i < window.pieces.size(); i += 2) {
        const FakeWindow::Piece& red = window.pieces[i];
        const FakeWindow::Piece& blue = window.pieces[i + 1];
        EXPECT_EQ(red.text.size(), 18u);
        EXPECT_EQ(red.format.color, pureRed);
        EXPECT_EQ(blue.text.size(), 5u);
        EXPECT_EQ(blue.text.front(), '+');
        EXPECT_EQ(blue.text.substr(3), "\r\n");
        EXPECT_EQ(blue.format.color, pureBlue);
        for (const CharFormat* format : {&red.format, &blue.format}) {
            EXPECT_EQ(format->faceName, songTypeface);
            EXPECT_EQ(format->size, 16);
            EXPECT_EQ(format->offset, 0);
            EXPECT_EQ(format->effects, 0u);
        }
    }
}

TEST_F(ResultsDisplayTest, ReadsTheCountOncePerRefreshBeforeTheFirstTicket) {
    window.countText = "2";
    results().refreshResults();
    EXPECT_EQ(window.resultLines().size(), 2u);
    window.countText = "4";
    EXPECT_EQ(window.resultLines().size(), 2u); // nothing changes until the next refresh
    results().refreshResults();
    EXPECT_EQ(window.resultLines().size(), 4u);
    // Six tickets over the two refreshes at seven clock reads each give 42. The count box is read
    // once per refresh, and the results box is written once per refresh, not once per ticket.
    EXPECT_EQ(system.clockReads, 6u * 7u);
    EXPECT_EQ(window.editReads[EditBox::count], 2);
    EXPECT_EQ(window.resultsEdits, 2);
}

// A count the box cannot hold (99999999 tickets would need gigabytes and minutes per refresh)
// draws the ceiling's worth; the count box keeps what the player wrote.
TEST_F(ResultsDisplayTest, ACountAboveTheCeilingDrawsTheCeilingsWorth) {
    // This pins the ceiling the sizes below rest on: 500000 lines at 22 bytes each, and 7 clock
    // reads per ticket.
    ASSERT_EQ(ResultsDisplay::maxTickets, 500'000);
    for (const char* count : {"500000", "500001", "99999999", "99999999999"}) {
        SCOPED_TRACE(count);
        system.clockReads = 0;
        window.countText = count;
        results().refreshResults();
        EXPECT_EQ(window.resultsContent.size(), 500'000u * 22u);
        EXPECT_EQ(system.clockReads, 7u * 500'000u);
        EXPECT_EQ(window.countText, count);
    }
}

} // namespace
} // namespace vintrale::testing
