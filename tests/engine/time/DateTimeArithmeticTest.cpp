/*
 * Checks DateTime arithmetic: adding months, years, spans and fractional amounts, subtracting,
 * comparing and cutting to seconds. The tests concentrate on the edges, where a result must land
 * exactly on a limit or throw std::out_of_range. Equality looks at the ticks and not at the kind,
 * so tests that care about the kind check it separately.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/engine/time/TimePrinting.h"

namespace engine {
namespace {

// One calendar step; a negative number of months goes back in time.
struct MonthCase {
    DateTime start;
    int months;
    DateTime expected;
};

// Lets GoogleTest name the failing case by its start and step.
void PrintTo(const MonthCase& c, std::ostream* os) {
    PrintTo(c.start, os);
    *os << " + " << c.months << " months";
}

class DateTimeAddMonthsTest : public ::testing::TestWithParam<MonthCase> {};

// The day is lowered only if the target month is too short: 31 January plus one month is 29
// February in 2024 and 28 February in 2023.
TEST_P(DateTimeAddMonthsTest, ClampsTheDayToTheTargetMonthAndKeepsTheTimeOfDay) {
    DateTime result = GetParam().start.AddMonths(GetParam().months);
    EXPECT_EQ(result, GetParam().expected);
}

// The steps of -13 and 25 cross more than one year boundary: from January 2024 they reach December
// 2022 and February 2026. The largest step is 9998 * 12 + 11 = 119,987 months, from January of
// year 1 to December 9999, and it is taken in both directions.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeAddMonthsTest,
    ::testing::Values(MonthCase{DateTime(2024, 1, 31, 19), 1, DateTime(2024, 2, 29, 19)},
                      MonthCase{DateTime(2023, 1, 31, 19), 1, DateTime(2023, 2, 28, 19)},
                      MonthCase{DateTime(2024, 3, 31, 7, 30), -1, DateTime(2024, 2, 29, 7, 30)},
                      MonthCase{DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
                      MonthCase{DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
                      MonthCase{DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
                      MonthCase{DateTime(2024, 1, 15), -12, DateTime(2023, 1, 15)},
                      MonthCase{DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
                      MonthCase{DateTime(2024, 1, 15), 25, DateTime(2026, 2, 15)},
                      MonthCase{DateTime(1, 1, 1), 119'987, DateTime(9999, 12, 1)},
                      MonthCase{DateTime::MaxValue(), -119'987, DateTime(1, 1, 31, 23, 59, 59, 999).AddTicks(9999)}));

// Adding four years reaches another leap year, so the 29th is kept there; in 2025 and 2023 the day
// has to move to the 28th.
TEST(DateTimeArithmeticTest, AddYearsFromALeapDayLandsOnTheLastDayOfFebruary) {
    DateTime leapDay(2024, 2, 29, 10, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 10));
    EXPECT_EQ(leapDay.AddYears(4), DateTime(2028, 2, 29, 10));
    EXPECT_EQ(leapDay.AddYears(-1).Kind(), DateTimeKind::Utc);
}

// Each step would leave [MinValue, MaxValue]; all must report it the same way, including the forms that go through
// doubles (NaN, infinities) and the one that cannot negate its span.
TEST(DateTimeArithmeticTest, EveryAddPastTheLimitsThrowsOutOfRange) {
    const DateTime min = DateTime::MinValue();
    const DateTime max = DateTime::MaxValue();
    const double inf = std::numeric_limits<double>::infinity();
    // The steps are stored as functions so that each runs, and throws, inside the check in the
    // loop. The smallest 64-bit tick count has no positive counterpart, so subtracting
    // TimeSpan::MinValue cannot be done by negating it. Both infinities point from a limit back
    // into the range and must be refused all the same. The steps of 120,001 months and 10,001
    // years are longer than the whole calendar.
    const std::function<DateTime()> steps[] = {
        [&] { return max.AddTicks(1); },
        [&] { return min.AddTicks(-1); },
        [&] { return min.AddTicks(std::numeric_limits<std::int64_t>::min()); },
        [&] { return max.Add(TimeSpan(1)); },
        [&] { return max + TimeSpan::MaxValue(); },
        [&] { return min - TimeSpan(1); },
        [&] { return min - TimeSpan::MaxValue(); },
        [&] { return max - TimeSpan::MinValue(); },
        [&] { return max.AddMilliseconds(1); },
        [&] { return max.AddSeconds(0.001); },
        [&] { return min.AddMinutes(-1); },
        [&] { return max.AddHours(1); },
        [&] { return max.AddDays(1); },
        [&] { return min.AddDays(1e300); },
        [&] { return min.AddSeconds(inf); },
        [&] { return max.AddSeconds(-inf); },
        [&] { return min.AddSeconds(std::nan("")); },
        [&] { return DateTime(9999, 12, 1).AddMonths(1); },
        [&] { return DateTime(1, 1, 31).AddMonths(-1); },
        [&] { return min.AddMonths(120'001); },
        [&] { return max.AddYears(1); },
        [&] { return min.AddYears(-1); },
        [&] { return min.AddYears(10'001); },
    };
    // The lambdas look alike in a failure message, so the index tells which step did not throw.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_THROW(steps[i](), std::out_of_range) << "step " << i;
    }
}

// Counterpart of the test above: steps that end exactly on a limit are accepted. Midnight of the
// last day plus one day less one tick is the maximum.
TEST(DateTimeArithmeticTest, AddsReachTheLimitsExactly) {
    EXPECT_EQ(DateTime::MinValue().AddTicks(DateTime::MaxTicks), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue() - TimeSpan(DateTime::MaxTicks), DateTime::MinValue());
    EXPECT_EQ(DateTime(9999, 12, 31) + TimeSpan(TimeSpan::TicksPerDay - 1), DateTime::MaxValue());
}

// The fractional amount is turned into milliseconds and rounded, with halves going away from zero.
// So 0.0004 s is 0.4 ms and adds nothing, 1.0006 s is 1000.6 ms and adds 1001, and -0.0005 s is
// -0.5 ms and takes off 1.
TEST(DateTimeArithmeticTest, DoubleAddsRoundToWholeMilliseconds) {
    const DateTime start(2021, 3, 7, 9, 5, 1, 0, DateTimeKind::Local);
    EXPECT_EQ(start.AddSeconds(0.0004), start);
    EXPECT_EQ(start.AddSeconds(1.0006), start.AddMilliseconds(1001));
    EXPECT_EQ(start.AddSeconds(-0.0005), start.AddMilliseconds(-1));
    EXPECT_EQ(start.AddMilliseconds(0.4), start);
    EXPECT_EQ(start.AddDays(0.5), DateTime(2021, 3, 7, 21, 5, 1));
    EXPECT_EQ(start.AddHours(-1.5), DateTime(2021, 3, 7, 7, 35, 1));
    // This is 525,600 minutes, or 365 days, and no 29 February lies between the two dates.
    EXPECT_EQ(start.AddMinutes(60 * 24 * 365), DateTime(2022, 3, 7, 9, 5, 1));
    EXPECT_EQ(start.AddSeconds(86400.0).Kind(), DateTimeKind::Local);
}

// No offset is applied between kinds: 10:00 local less 9:00 UTC is one hour by the ticks, whatever
// the time zone. SpecifyKind therefore changes the label and leaves the value equal.
TEST(DateTimeArithmeticTest, SubtractionAndComparisonIgnoreTheKind) {
    DateTime local(2024, 3, 10, 10, 0, 0, 0, DateTimeKind::Local);
    DateTime utc(2024, 3, 10, 9, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(local - utc, TimeSpan::FromHours(1));
    EXPECT_EQ(utc - local, TimeSpan::FromHours(-1));
    EXPECT_GT(local, utc);
    EXPECT_EQ(DateTime::SpecifyKind(local, DateTimeKind::Utc), local);
    EXPECT_EQ(DateTime::SpecifyKind(local, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan(DateTime::MaxTicks));
}

// The compound operators must keep the kind as well. One day forward and one hour back takes 10
// March 9:00 to 11 March 8:00.
TEST(DateTimeArithmeticTest, SpanArithmeticKeepsTheKind) {
    DateTime utc(2024, 3, 10, 9, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ((utc + TimeSpan::FromMinutes(5)).Kind(), DateTimeKind::Utc);
    EXPECT_EQ((utc - TimeSpan::FromMinutes(5)).Kind(), DateTimeKind::Utc);
    DateTime moved = utc;
    moved += TimeSpan::FromDays(1);
    moved -= TimeSpan::FromHours(1);
    EXPECT_EQ(moved, DateTime(2024, 3, 11, 8));
    EXPECT_EQ(moved.Kind(), DateTimeKind::Utc);
}

// The value carries 42 ms and 9999 ticks, so both the milliseconds and the finer part must go. The
// result is rounded down, not to the nearest second: the maximum falls back to 23:59:59 and does
// not leave the range. Truncating again changes nothing.
TEST(DateTimeArithmeticTest, TruncateToSecondsDropsEverythingBelowTheSecond) {
    DateTime value = DateTime(2021, 3, 7, 9, 5, 1, 42, DateTimeKind::Local).AddTicks(9999);
    DateTime truncated = value.TruncateToSeconds();
    EXPECT_EQ(truncated, DateTime(2021, 3, 7, 9, 5, 1));
    EXPECT_EQ(truncated.Kind(), DateTimeKind::Local);
    EXPECT_EQ(truncated.TruncateToSeconds(), truncated);
    EXPECT_EQ(DateTime::MaxValue().TruncateToSeconds(), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::MinValue().AddTicks(1).TruncateToSeconds(), DateTime::MinValue());
}

}  // namespace
}  // namespace engine
