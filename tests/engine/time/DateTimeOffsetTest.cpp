/*
 * Checks that DateTimeOffset treats a wall-clock value plus an offset as one absolute moment.
 * Comparison, subtraction and Unix time work on the UTC side, while the wall value and offset are
 * kept for display and survive span arithmetic. The remaining tests fix the limits: which offsets
 * are accepted, and that both the moment itself and its Unix time must stay inside the range of
 * DateTime.
 */
#include "engine/time/DateTimeOffset.h"

#include <gtest/gtest.h>

#include "tests/engine/time/TimePrinting.h"

namespace engine {
namespace {

const TimeSpan PlusTwo = TimeSpan::FromHours(2);
const TimeSpan MinusFive = TimeSpan::FromHours(-5);

// The wall value minus the offset gives UTC: 12:00 at +2, 10:00 at 0 and 05:00 at -5 all name
// 10:00 UTC, so the three are equal although their parts differ.
TEST(DateTimeOffsetTest, ComparesTheAbsoluteMomentAcrossOffsets) {
    DateTimeOffset berlinNoon(DateTime(2024, 6, 1, 12), PlusTwo);
    DateTimeOffset londonTen(DateTime(2024, 6, 1, 10), TimeSpan::Zero());
    DateTimeOffset newYorkFive(DateTime(2024, 6, 1, 5), MinusFive);
    EXPECT_EQ(berlinNoon, londonTen);
    EXPECT_EQ(berlinNoon, newYorkFive);

    // Later on the wall, earlier in absolute time.
    DateTimeOffset berlinEleven(DateTime(2024, 6, 1, 11), PlusTwo);
    DateTimeOffset newYorkFourThirty(DateTime(2024, 6, 1, 4, 30), MinusFive);
    // 11:00 at +2 is 09:00 UTC and 04:30 at -5 is 09:30 UTC, which also gives the 30 minutes
    // between them.
    EXPECT_LT(berlinEleven, newYorkFourThirty);
    EXPECT_EQ(newYorkFourThirty - berlinEleven, TimeSpan::FromMinutes(30));
    EXPECT_EQ(berlinEleven - newYorkFourThirty, TimeSpan::FromMinutes(-30));
}

TEST(DateTimeOffsetTest, ExposesTheWallValueTheOffsetAndUtc) {
    // The Local kind passed in is dropped: the offset now says how the wall value relates to UTC,
    // so the wall value reads back as Unspecified.
    DateTimeOffset value(DateTime(2024, 1, 1, 1, 30, 0, 0, DateTimeKind::Local), PlusTwo);
    EXPECT_EQ(value.ClockDateTime(), DateTime(2024, 1, 1, 1, 30));
    EXPECT_EQ(value.ClockDateTime().Kind(), DateTimeKind::Unspecified);
    // 01:30 minus two hours crosses midnight and the year boundary.
    EXPECT_EQ(value.UtcDateTime(), DateTime(2023, 12, 31, 23, 30));
    EXPECT_EQ(value.UtcDateTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(value.UtcTicks(), value.UtcDateTime().Ticks());
    EXPECT_EQ(value.Offset(), PlusTwo);
}

TEST(DateTimeOffsetTest, SpanArithmeticKeepsTheOffset) {
    DateTimeOffset value(DateTime(2024, 1, 1, 23), MinusFive);
    DateTimeOffset later = value + TimeSpan::FromHours(2);
    EXPECT_EQ(later.ClockDateTime(), DateTime(2024, 1, 2, 1));
    EXPECT_EQ(later.Offset(), MinusFive);
    EXPECT_EQ((later - TimeSpan::FromHours(2)), value);
    EXPECT_THROW(DateTimeOffset::MaxValue() + TimeSpan(1), std::out_of_range);
    // The smallest TimeSpan has no positive counterpart, so subtraction cannot be done by negating
    // the span first. The caller must still get out_of_range here, not the overflow_error that
    // TimeSpan arithmetic throws.
    EXPECT_THROW(DateTimeOffset::MinValue() - TimeSpan::MinValue(), std::out_of_range);
}

// An offset must be a whole number of minutes and lie within 14 hours either way, with the limit
// itself allowed. It need not be a whole hour: 345 minutes is 5:45.
TEST(DateTimeOffsetTest, RejectsOffsetsAndMomentsItCannotHold) {
    DateTime noon(2024, 6, 1, 12);
    EXPECT_THROW(DateTimeOffset(noon, TimeSpan::FromSeconds(30)), std::invalid_argument);
    EXPECT_THROW(DateTimeOffset(noon, TimeSpan::FromHours(14) + TimeSpan::FromMinutes(1)), std::invalid_argument);
    EXPECT_THROW(DateTimeOffset(noon, TimeSpan::FromHours(-15)), std::invalid_argument);
    EXPECT_NO_THROW(DateTimeOffset(noon, TimeSpan::FromHours(-14)));
    EXPECT_NO_THROW(DateTimeOffset(noon, TimeSpan::FromMinutes(345)));
    // The wall value fits, the UTC moment it names does not.
    EXPECT_THROW(DateTimeOffset(DateTime::MinValue(), TimeSpan::FromHours(1)), std::out_of_range);
    // One hour behind UTC puts the moment an hour after the largest DateTime; the line above is
    // the same case at the lower end.
    EXPECT_THROW(DateTimeOffset(DateTime::MaxValue(), TimeSpan::FromHours(-1)), std::out_of_range);
}

TEST(DateTimeOffsetTest, DefaultIsTheSmallestValue) {
    DateTimeOffset fresh;
    EXPECT_EQ(fresh, DateTimeOffset::MinValue());
    EXPECT_EQ(fresh.UtcDateTime(), DateTime::MinValue());
    EXPECT_EQ(fresh.Offset(), TimeSpan::Zero());
    EXPECT_LT(fresh, DateTimeOffset::MaxValue());
}

TEST(DateTimeOffsetTest, UnixTimeConvertsBothWaysAndRoundsDown) {
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(0).UtcDateTime(), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(1'700'000'000).UtcDateTime(), DateTime(2023, 11, 14, 22, 13, 20));
    // One millisecond before the epoch belongs to the last second of 1969, so negative input has
    // to borrow from the date correctly.
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(-1).UtcDateTime(), DateTime(1969, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(5).Offset(), TimeSpan::Zero());

    // The offset does not change the moment.
    DateTimeOffset withOffset(DateTime(1970, 1, 1, 2, 0, 1), PlusTwo);
    EXPECT_EQ(withOffset.ToUnixTimeSeconds(), 1);
    EXPECT_EQ(withOffset.ToUnixTimeMilliseconds(), 1000);

    // Half a second before the epoch is in second -1, not 0.
    DateTimeOffset beforeEpoch(DateTime(1969, 12, 31, 23, 59, 59, 500), TimeSpan::Zero());
    EXPECT_EQ(beforeEpoch.ToUnixTimeSeconds(), -1);
    EXPECT_EQ(beforeEpoch.ToUnixTimeMilliseconds(), -500);
}

// The bounds are the first and last second that a DateTime can hold, counted from 1970. Each is
// accepted, and one second beyond either is refused.
TEST(DateTimeOffsetTest, UnixTimeStopsAtTheLimits) {
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(-62'135'596'800), DateTimeOffset::MinValue());
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(253'402'300'799).UtcDateTime(), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(253'402'300'799'999).UtcDateTime(),
              DateTime(9999, 12, 31, 23, 59, 59, 999));
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(-62'135'596'801), std::out_of_range);
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(253'402'300'800), std::out_of_range);
    // Turning this many seconds into ticks would overflow 64 bits, so the range has to be checked
    // before the multiplication; otherwise a wrapped result could look valid.
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
    EXPECT_THROW(DateTimeOffset::FromUnixTimeMilliseconds(std::numeric_limits<std::int64_t>::min()), std::out_of_range);
    // The largest value lies a fraction past its last whole second, and rounding down drops that
    // fraction.
    EXPECT_EQ(DateTimeOffset::MaxValue().ToUnixTimeSeconds(), 253'402'300'799);
}

}  // namespace
}  // namespace engine
