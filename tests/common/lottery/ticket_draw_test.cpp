/*
 * Tests ticket drawing against a RandomSource that reads a caller-supplied clock callback.
 * FixedClock returns the same value on every read, so the draws replay exactly. CountingClock
 * advances on each read, so its count shows how many times the source read the clock. The tests
 * check exact tickets and seed offsets, six reads for the reds and then one for the blue, that the
 * blue number ignores earlier state, and the range, order and text of many tickets.
 */
#include "common/lottery/ticket_draw.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace vintrale {
namespace {

struct FixedClock {
    std::uint32_t now = 0;
    // The context pointer must be the clock passed alongside this function, because read casts it
    // back to that type.
    static std::uint32_t read(void* context) { return static_cast<FixedClock*>(context)->now; }
};

struct CountingClock {
    std::uint32_t now = 0;
    // Returns the current value and then increments it, so after k reads now equals the starting
    // value plus k.
    static std::uint32_t read(void* context) { return static_cast<CountingClock*>(context)->now++; }
};

// Joins the red text and the blue text; ticket 1 gives "05 06 11 13 20 31 " followed by "+08\r\n".
std::string line(const RedPart& red, const BluePart& blue) {
    return std::string(red.textView()) + std::string(blue.textView());
}

TEST(TicketDraw, ReplaysTheKnownTicketsUnderAStandingClock) {
    struct Expected {
        std::array<std::int32_t, 6> red;
        std::int32_t blue;
        const char* line;
        std::uint32_t offsetAfterRed;
        std::uint32_t offsetAfterBlue;
    };
    // In every row the offset after the blue is 256 past the offset after the red. From one
    // ticket's blue to the next ticket's red the offset moves 1536, which is six times 256.
    const Expected tickets[] = {
        {{5, 6, 11, 13, 20, 31}, 8, "05 06 11 13 20 31 +08\r\n", 1460u, 1716u},
        {{9, 13, 15, 16, 18, 31}, 4, "09 13 15 16 18 31 +04\r\n", 3252u, 3508u},
        {{2, 9, 10, 13, 16, 21}, 16, "02 09 10 13 16 21 +16\r\n", 5044u, 5300u},
    };
    FixedClock clock{1000};
    RandomSource random(&FixedClock::read, &clock);
    int number = 0;
    for (const Expected& expected : tickets) {
        ++number;
        const RedPart red = drawRedPart(random);
        EXPECT_EQ(random.seedOffset(), expected.offsetAfterRed) << "ticket " << number;
        const BluePart blue = drawBlueNumber(random);
        EXPECT_EQ(red.numbers, expected.red) << "ticket " << number;
        EXPECT_EQ(blue.number, expected.blue) << "ticket " << number;
        EXPECT_EQ(line(red, blue), expected.line) << "ticket " << number;
        EXPECT_EQ(random.seedOffset(), expected.offsetAfterBlue) << "ticket " << number;
    }
}

TEST(TicketDraw, ReseedsBeforeEveryNumberRedFirstThenBlue) {
    CountingClock clock;
    RandomSource random(&CountingClock::read, &clock);
    drawRedPart(random);
    // Six reads for six reds, then exactly one more for the blue.
    EXPECT_EQ(clock.now, 6u);
    drawBlueNumber(random);
    EXPECT_EQ(clock.now, 7u);
}

TEST(TicketDraw, BlueNumberDependsOnlyOnItsOwnReseed) {
    // Seeded with 2460 the first raw value is 8071, so the blue number is 1 + 8071 % 16.
    FixedClock clock{2460};
    RandomSource random(&FixedClock::read, &clock);
    // Overwriting the state shows that the blue number comes only from its own reseed.
    random.setState(12345u); // whatever came before must not matter
    const BluePart blue = drawBlueNumber(random);
    EXPECT_EQ(blue.number, 8);
    EXPECT_EQ(std::string(blue.textView()), "+08\r\n");
}

TEST(TicketDraw, EveryTicketHasSixDistinctAscendingRedsAndABlueInRange) {
    // Starts 4096 below 2^32. Each ticket reads the clock seven times, so 20000 tickets take
    // 140000 reads and pass through zero.
    CountingClock clock{0xFFFFF000u}; // runs across the clock's wrap-around as well
    RandomSource random(&CountingClock::read, &clock);
    // Sized 34 and 17 so each number indexes its own slot; slot 0 stays unused, which is why the
    // checks below start at begin() + 1.
    std::array<bool, 34> redSeen{};
    std::array<bool, 17> blueSeen{};
    for (int ticket = 0; ticket < 20000; ++ticket) {
        const RedPart red = drawRedPart(random);
        const BluePart blue = drawBlueNumber(random);
        for (std::size_t i = 0; i < red.numbers.size(); ++i) {
            const std::int32_t n = red.numbers[i];
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 33);
            if (i > 0) {
                ASSERT_LT(red.numbers[i - 1], n) << "ticket " << ticket;
            }
            redSeen[static_cast<std::size_t>(n)] = true;
        }
        ASSERT_GE(blue.number, 1);
        ASSERT_LE(blue.number, 16);
        blueSeen[static_cast<std::size_t>(blue.number)] = true;

        // The text says exactly what the numbers are.
        // Built by appending only: GCC 12 misreads prepending to a std::string as an overlapping
        // copy.
        const auto padded = [](std::int32_t n) {
            // Pads with one leading zero below ten, so 7 becomes "07" while 16 stays "16".
            std::string text(n < 10 ? 1 : 0, '0');
            text += std::to_string(n);
            return text;
        };
        std::string expected;
        for (std::int32_t n : red.numbers) {
            expected += padded(n);
            expected += ' ';
        }
        expected += '+';
        expected += padded(blue.number);
        expected += "\r\n";
        ASSERT_EQ(line(red, blue), expected) << "ticket " << ticket;
    }
    // Every number can come out, the pool's last members and the blue 16 included.
    EXPECT_TRUE(std::all_of(redSeen.begin() + 1, redSeen.end(), [](bool seen) { return seen; }));
    EXPECT_TRUE(std::all_of(blueSeen.begin() + 1, blueSeen.end(), [](bool seen) { return seen; }));
}

} // namespace
} // namespace vintrale
