/*
 * Tests RandomSource, whose 32-bit state is stepped by nextRaw, reseeded by reseedFromClock from a
 * clock callback plus a moving seed offset, and mapped to a range by randomInRange. The clock is a
 * plain function taking a context pointer. Tests therefore pass fixed or counting clocks, and set
 * the state and the offset directly to pin exact values.
 */
#include "common/lottery/random_source.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace vintrale {
namespace {

// A clock that stands still at whatever the test puts in `now`.
struct FixedClock {
    std::uint32_t now = 0;
    static std::uint32_t read(void* context) { return static_cast<FixedClock*>(context)->now; }
};

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

// From state 0 the new state is 2531011, and from state 1 it is 2745024. The raw value is bits 16
// to 30 of the new state: 2745024 >> 16 is 41, and 2531011 >> 16 is 38.
TEST(GeneratorStep, GivesBits16To30OfTheNewState) {
    struct Case {
        std::uint32_t state;
        std::uint32_t raw;
        std::uint32_t nextState;
    };
    const Case cases[] = {
        {1u, 41u, 2745024u},
        {0u, 38u, 2531011u},
        // Bit 31 of the new state must not leak into the raw value.
        {1880880705u, 32767u, 4294901760u},
    };
    for (const Case& c : cases) {
        FixedClock clock;
        RandomSource random(&FixedClock::read, &clock);
        random.setState(c.state);
        EXPECT_EQ(random.nextRaw(), c.raw) << c.state;
        EXPECT_EQ(random.state(), c.nextState) << c.state;
    }
}

TEST(ReseedFromClock, SeedsWithClockPlusOffsetAndMovesTheOffsetOn) {
    FixedClock clock{1000};
    RandomSource random(&FixedClock::read, &clock);
    EXPECT_EQ(random.seedOffset(), 0u);

    random.reseedFromClock();
    // The seed is the clock plus the offset from before the call, and the offset then moves so
    // that a second reseed in the same millisecond differs: 1000 + 332 gives 1332.
    EXPECT_EQ(random.state(), 1000u);
    EXPECT_EQ(random.seedOffset(), 332u);

    // Same millisecond, different seed.
    random.reseedFromClock();
    EXPECT_EQ(random.state(), 1332u);
    EXPECT_EQ(random.seedOffset(), 484u);
}

TEST(ReseedFromClock, WrapsSeedAndOffsetAroundTwoToThe32) {
    struct Case {
        std::uint32_t offset;
        std::uint32_t clock;
        std::uint32_t seed;
        std::uint32_t offsetAfter;
    };
    // The seed is offset plus clock, modulo 2^32: 4294967200 + 1000 gives 904, and 100 +
    // 0xFFFFFFF0 gives 84. The moved offset wraps the same way.
    const Case cases[] = {
        {4294967200u, 1000u, 904u, 140u},
        // The clock itself wraps after 49.7 days.
        {0u, 0xFFFFFFFFu, 0xFFFFFFFFu, 355u},
        {100u, 0xFFFFFFF0u, 84u, 284u},
    };
    for (const Case& c : cases) {
        FixedClock clock{c.clock};
        RandomSource random(&FixedClock::read, &clock);
        random.setSeedOffset(c.offset);
        random.reseedFromClock();
        EXPECT_EQ(random.state(), c.seed) << c.offset << " + " << c.clock;
        EXPECT_EQ(random.seedOffset(), c.offsetAfter) << c.offset << " + " << c.clock;
    }
}

TEST(ReseedFromClock, ReadsTheClockOnceAndIsTheOnlyThingThatMovesTheOffset) {
    struct CountingClock {
        std::uint32_t reads = 0;
        static std::uint32_t read(void* context) {
            // Each read returns one more than the last, so the count shows how many times the
            // clock was asked.
            return ++static_cast<CountingClock*>(context)->reads;
        }
    } clock;
    RandomSource random(&CountingClock::read, &clock);
    random.reseedFromClock();
    EXPECT_EQ(clock.reads, 1u);
    const std::uint32_t offset = random.seedOffset();
    random.randomInRange(1, 33);
    random.nextRaw();
    EXPECT_EQ(clock.reads, 1u);
    EXPECT_EQ(random.seedOffset(), offset);
}

TEST(RandomInRange, FollowsTheBoundRules) {
    struct Case {
        const char* what;
        std::uint32_t state;
        std::int32_t lo;
        std::int32_t hi;
        std::int32_t result;
        bool steps;
    };
    // Negative bounds become 0, reversed bounds are swapped, and equal bounds return that value
    // without stepping; otherwise the result is low plus raw modulo the span. From state 1 raw is
    // 41: 41 mod 33 plus 1 is 9, and 41 mod 16 plus 1 is 10. From state 20 raw is 103, and 103 mod
    // 4 plus 2 is 5. Raw never exceeds 32767, so 0..100000 gives plain 41.
    const Case cases[] = {
        {"red first step", 1u, 1, 33, 9, true},
        {"blue", 1u, 1, 16, 10, true},
        {"equal bounds", 1u, 1, 1, 1, false},
        {"equal after clamping", 1u, -5, 0, 0, false},
        {"both negative", 1u, -7, -1, 0, false},
        {"ordered", 20u, 2, 5, 5, true},
        {"reversed", 20u, 5, 2, 5, true},
        {"negative low counts as 0", 20u, -5, 3, 3, true},
        {"same as from 0", 20u, 0, 3, 3, true},
        {"negative high counts as 0", 20u, 3, -5, 3, true},
        {"widest span", 1u, 0, int32Max, 41, true},
        {"widest span reversed", 1u, int32Max, 0, 41, true},
        {"whole int range", 5u, int32Min, int32Max, 54, true},
        {"only the low 32768 values", 1u, 0, 100000, 41, true},
        {"high low bound", 99u, 1, int32Max, 362, true},
    };
    // The reference source starts from the same state and steps only when the case says so, so
    // matching states prove that equal bounds consume nothing.
    for (const Case& c : cases) {
        FixedClock clock;
        RandomSource random(&FixedClock::read, &clock);
        random.setState(c.state);
        EXPECT_EQ(random.randomInRange(c.lo, c.hi), c.result) << c.what;
        RandomSource reference(&FixedClock::read, &clock);
        reference.setState(c.state);
        if (c.steps) {
            reference.nextRaw();
        }
        EXPECT_EQ(random.state(), reference.state()) << c.what;
    }
}

TEST(RandomInRange, StaysWithinTheBoundsForEveryStartingState) {
    struct Bounds {
        std::int32_t lo;
        std::int32_t hi;
    };
    const Bounds ranges[] = {{1, 33}, {1, 28}, {1, 16}, {0, int32Max}, {int32Max - 3, int32Max}};
    FixedClock clock;
    RandomSource random(&FixedClock::read, &clock);
    for (const Bounds& range : ranges) {
        for (std::uint32_t state = 0; state < 70000u; state += 7u) {
            // Multiplying by 2654435761 scatters the 10000 starting states over the 32-bit range.
            // The top range puts the low bound near int32Max, where low plus the remainder must
            // still stay in range.
            random.setState(state * 2654435761u);
            const std::int32_t value = random.randomInRange(range.lo, range.hi);
            ASSERT_GE(value, range.lo) << range.lo << ".." << range.hi;
            ASSERT_LE(value, range.hi) << range.lo << ".." << range.hi;
        }
    }
}

} // namespace
} // namespace vintrale
