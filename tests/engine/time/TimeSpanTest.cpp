/*
 * Checks TimeSpan, a signed count of ticks. Its part getters split the count into units, its
 * totals convert the whole count to a double, and its From functions round a double to whole
 * milliseconds. The tests put most weight on negative values, on halves and on the ends of the
 * range, where arithmetic must throw rather than wrap.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/time/TimePrinting.h"

namespace engine {
namespace {

TEST(TimeSpanTest, PartsOfANegativeSpanTruncateTowardZero) {
    // -(1 day 2:03:04.005) and a bit: every part carries the sign, none borrows from the next unit.
    TimeSpan span = -(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                      TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5) + TimeSpan(6));
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);

    // Flooring would give -1 day and +1 hour here; truncation leaves 0 days and -23 hours.
    TimeSpan underADay = TimeSpan::FromHours(-23);
    EXPECT_EQ(underADay.Days(), 0);
    EXPECT_EQ(underADay.Hours(), -23);
}

TEST(TimeSpanTest, TotalsKeepTheSignAndTheFraction) {
    TimeSpan span = TimeSpan::FromHours(-36);
    EXPECT_DOUBLE_EQ(span.TotalDays(), -1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), -36.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), -2160.0);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), -129600.0);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), -129600000.0);
    // At 10,000,000 ticks per second, -15,000,000 ticks are -1.5 s. Unlike the parts, a total
    // keeps what is left below its unit, down to a single tick.
    EXPECT_DOUBLE_EQ(TimeSpan(-15'000'000).TotalSeconds(), -1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(-1).TotalMilliseconds(), -0.0001);
}

struct RoundingCase {
    double seconds;
    std::int64_t expectedMilliseconds;
};

void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class TimeSpanRoundingTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(TimeSpanRoundingTest, FromSecondsRoundsToTheNearestMillisecondHalvesAwayFromZero) {
    EXPECT_EQ(TimeSpan::FromSeconds(GetParam().seconds),
              TimeSpan(GetParam().expectedMilliseconds * TimeSpan::TicksPerMillisecond));
}

// Each rounding threshold is tried on both sides of zero: half a millisecond moves away from zero
// to 1 or -1, and anything less becomes 0. A frame of 1/60 s is 16.67 ms and so becomes 17 ms.
INSTANTIATE_TEST_SUITE_P(Cases, TimeSpanRoundingTest,
                         ::testing::Values(RoundingCase{1.5, 1500}, RoundingCase{1.0004, 1000},
                                           RoundingCase{1.0006, 1001}, RoundingCase{0.0005, 1},
                                           RoundingCase{0.00049, 0}, RoundingCase{-0.0005, -1},
                                           RoundingCase{-0.00049, 0}, RoundingCase{-1.0006, -1001},
                                           RoundingCase{1.0 / 60.0, 17}));

TEST(TimeSpanTest, EveryDoubleFormUsesItsOwnUnitBeforeRounding) {
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5), TimeSpan(3 * TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan::FromSeconds(90));
    EXPECT_EQ(TimeSpan::FromHours(0.5), TimeSpan::FromMinutes(30));
    EXPECT_EQ(TimeSpan::FromDays(-0.25), TimeSpan::FromHours(-6));
    // 1e-8 days is 0.864 ms, so it rounds up to a whole millisecond.
    EXPECT_EQ(TimeSpan::FromDays(1e-8), TimeSpan::FromMilliseconds(1));
}

TEST(TimeSpanTest, DoubleFormsRejectNaNAndValuesPastTheRange) {
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    // A billion days is about 8.6e20 ticks, well past the 9.2e18 that a signed 64-bit count can
    // hold.
    EXPECT_THROW(TimeSpan::FromDays(1e9), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromMilliseconds(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromMilliseconds(-std::numeric_limits<double>::infinity()), std::overflow_error);
    // Ten million days is about 8.64e18 ticks, just inside the range, so the range check must not
    // be overcautious.
    EXPECT_NO_THROW(TimeSpan::FromDays(10'000'000));
}

TEST(TimeSpanTest, ArithmeticThrowsOnOverflowButNotNearIt) {
    const TimeSpan tick(1);
    EXPECT_THROW(TimeSpan::MaxValue() + tick, std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue() - tick, std::overflow_error);
    EXPECT_THROW(tick - TimeSpan::MinValue(), std::overflow_error);
    // The minimum is one tick further from zero than the maximum, so its negation does not fit,
    // and Duration fails for the same reason.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), std::overflow_error);
    // Subtracting the minimum fits when the left side is negative; negating first would not.
    EXPECT_EQ(-tick - TimeSpan::MinValue(), TimeSpan::MaxValue());
    // Negating the maximum is fine, because the negative side reaches one tick further.
    EXPECT_EQ(TimeSpan::MaxValue() + -TimeSpan::MaxValue(), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromSeconds(-3).Duration(), TimeSpan::FromSeconds(3));
}

}  // namespace
}  // namespace engine
