/*
 * Checks the conversion between ticks and calendar parts in both directions, from the first tick
 * of year 1 to the last of 9999. One test walks through the whole range beside a simple counter,
 * and others pin down the limits, known weekdays and leap years. The remaining tests cover input
 * that must be refused and the split into date and time of day. Limits and known dates are
 * compared with fixed values, so they do not depend on the counter.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "tests/engine/time/TimePrinting.h"

namespace engine {
namespace {

// Ticks count from midnight of 1 January of year 1, which is tick 0. The maximum is the last tick
// before year 10000: a millisecond has 10,000 ticks, so 9999 remain after the 999 ms.
TEST(DateTimeCalendarTest, TheLimitsHaveTheirCalendarParts) {
    DateTime min = DateTime::MinValue();
    EXPECT_EQ(min, DateTime(1, 1, 1));
    EXPECT_EQ(min.Ticks(), 0);
    EXPECT_EQ(min.DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(min.DayOfYear(), 1);

    DateTime max = DateTime::MaxValue();
    EXPECT_EQ(max.Year(), 9999);
    EXPECT_EQ(max.Month(), 12);
    EXPECT_EQ(max.Day(), 31);
    EXPECT_EQ(max.Hour(), 23);
    EXPECT_EQ(max.Minute(), 59);
    EXPECT_EQ(max.Second(), 59);
    EXPECT_EQ(max.Millisecond(), 999);
    EXPECT_EQ(max.Ticks() % TimeSpan::TicksPerMillisecond, 9999);
    EXPECT_EQ(max.DayOfYear(), 365);
    EXPECT_EQ(max.DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(max, DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999));
    EXPECT_EQ(max.Date(), DateTime(9999, 12, 31));
    EXPECT_EQ(max.TimeOfDay(), TimeSpan(TimeSpan::TicksPerDay - 1));
}

// Walks every day from year 1 to 9999 beside a plain day counter: catches off-by-one errors at month, leap-day,
// century and 400-year boundaries anywhere in the range, in both directions of the conversion.
TEST(DateTimeCalendarTest, EveryDayOfTheRangeMatchesACountedCalendar) {
    // The counter stands on day 0, a Monday, and the loop moves it forward before comparing, so
    // the first day compared is 2 January. Day 0 itself is covered by the test of the limits.
    int year = 1, month = 1, day = 1, dayOfYear = 1, weekday = static_cast<int>(DayOfWeek::Monday);
    // Integer division drops the time of day, leaving the number of the last day.
    const std::int64_t lastDay = DateTime::MaxTicks / TimeSpan::TicksPerDay;
    for (std::int64_t n = 1; n <= lastDay; ++n) {
        // The month length comes from DaysInMonth, which the leap-year test checks against fixed
        // values.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        dayOfYear = month == 1 && day == 1 ? 1 : dayOfYear + 1;
        // Relies on the weekday values running from 0 to 6 in calendar order, so that the
        // remainder wraps round the week.
        weekday = (weekday + 1) % 7;

        // One in the afternoon, not midnight, so that the time of day is shown not to disturb the
        // date parts.
        DateTime value(n * TimeSpan::TicksPerDay + 13 * TimeSpan::TicksPerHour);
        // These checks stop at the first mismatch; otherwise one error could be reported for
        // millions of days.
        ASSERT_EQ(value.Year(), year) << "day " << n;
        ASSERT_EQ(value.Month(), month) << "day " << n;
        ASSERT_EQ(value.Day(), day) << "day " << n;
        ASSERT_EQ(value.DayOfYear(), dayOfYear) << "day " << n;
        ASSERT_EQ(static_cast<int>(value.DayOfWeek()), weekday) << "day " << n;
        ASSERT_EQ(DateTime(year, month, day, 13), value) << "day " << n;
    }
    // Confirms that the counter itself ended on the last day of 9999, a year of 365 days, so no
    // part of the range was missed.
    EXPECT_EQ(year, 9999);
    EXPECT_EQ(dayOfYear, 365);
}

TEST(DateTimeCalendarTest, KnownDatesHaveTheirWeekday) {
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2000, 2, 29).DayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(DateTime(2024, 3, 10, 23, 59).DayOfWeek(), DayOfWeek::Sunday);
    // The start of 1970 is 719,162 days after tick 0, at 864,000,000,000 ticks a day.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
}

// A year divisible by 4 is a leap year unless it is divisible by 100 and not by 400: 1900 and 2100
// are not, 400 and 2000 are. The leap flag, the length of February and the length of the year must
// agree on this.
TEST(DateTimeCalendarTest, LeapYearsFollowTheGregorianRules) {
    struct Case {
        int year;
        bool leap;
    };
    for (Case c : {Case{1, false}, Case{4, true}, Case{100, false}, Case{400, true}, Case{1900, false},
                   Case{2000, true}, Case{2023, false}, Case{2024, true}, Case{2100, false}, Case{9996, true}}) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
        EXPECT_EQ(DateTime(c.year, 12, 31).DayOfYear(), c.leap ? 366 : 365) << c.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    // A month or year outside the calendar throws instead of giving a length of zero.
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
    EXPECT_THROW(DateTime::DaysInMonth(0, 1), std::out_of_range);
}

// Parts are rejected, not carried over: 29 February 2023 does not turn into 1 March, and second 60
// is refused. Both ends of the ranges are tried, such as hours -1 and 24.
TEST(DateTimeCalendarTest, ConstructorsRejectMomentsThatDoNotExist) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
    };
    for (Case c : {Case{2023, 2, 29, 0, 0, 0, 0}, Case{2024, 4, 31, 0, 0, 0, 0}, Case{2024, 1, 0, 0, 0, 0, 0},
                   Case{2024, 0, 1, 0, 0, 0, 0}, Case{2024, 13, 1, 0, 0, 0, 0}, Case{0, 1, 1, 0, 0, 0, 0},
                   Case{10000, 1, 1, 0, 0, 0, 0}, Case{2024, 1, 1, 24, 0, 0, 0}, Case{2024, 1, 1, 0, 60, 0, 0},
                   Case{2024, 1, 1, 0, 0, 60, 0}, Case{2024, 1, 1, 0, 0, 0, 1000}, Case{2024, 1, 1, -1, 0, 0, 0},
                   Case{2024, 1, 1, 0, 0, 0, -1}}) {
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond), std::out_of_range)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second << "."
            << c.millisecond;
    }
    // The constructor from ticks has the same limits, so one tick beyond either end throws.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    // The highest valid time of day on a leap day shows that the bounds are not too strict.
    EXPECT_NO_THROW(DateTime(2024, 2, 29, 23, 59, 59, 999));
}

TEST(DateTimeCalendarTest, DateAndTimeOfDaySplitTheValueAndKeepTheKind) {
    DateTime value(2021, 3, 7, 9, 5, 1, 42, DateTimeKind::Local);
    EXPECT_EQ(value.Date(), DateTime(2021, 3, 7));
    EXPECT_EQ(value.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(value.TimeOfDay(), TimeSpan::FromHours(9) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(1.042));
    EXPECT_EQ(value.Date() + value.TimeOfDay(), value);
}

}  // namespace
}  // namespace engine
