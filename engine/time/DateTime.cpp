/*
 * Turns a tick count into calendar parts and back, and moves dates along the calendar.
 * ToCalendarDate and DateToTicks are inverses at day precision and share the month tables. The
 * constructor and AddMonths build ticks through DateToTicks. The fractional Add methods narrow
 * down to AddMilliseconds, then Add, then AddTicks, where the final range check sits. Each
 * operation returns a new value and leaves its operand unchanged.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int DaysPerYear = 365;
constexpr int DaysPer4Years = DaysPerYear * 4 + 1;
// 25 four-year blocks less one day, 36,524, because a century year is normally not a leap year;
// the 400-year cycle gets that day back and has 146,097.
constexpr int DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int DaysPer400Years = DaysPer100Years * 4 + 1;

// Days before the first of each month; the last entry is the length of the year.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
// For month m, entry m - 1 is the zero-based day of the year on which it starts, and entry m minus
// entry m - 1 is its length.
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// A step of this many milliseconds or more leaves the range from every starting point.
constexpr double MaxAddMilliseconds = static_cast<double>((DateTime::MaxTicks + 1) / TimeSpan::TicksPerMillisecond);

struct CalendarDate {
    int year;
    int month;
    int day;
    int dayOfYear;
};

const std::array<int, 13>& DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
}

// Gregorian calendar back to year 1: split the day count into 400-, 100-, 4- and 1-year cycles.
CalendarDate ToCalendarDate(std::int64_t ticks) {
    // The largest valid tick count gives day 3,652,058, so the cast to int loses nothing.
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    // Day 146,096 divides into exactly 4 centuries, though it still belongs to the fourth one.
    // With 3 it comes out as year 400, day 366; with 4 the year would be 401.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / DaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * DaysPerYear;

    CalendarDate date{};
    date.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    date.dayOfYear = n + 1;
    const auto& days = DaysToMonth(date.year);
    // n is zero-based, so n = 31 passes January's end and becomes day 1 of month 2. The year
    // length in the last entry stops the loop at December.
    int month = 1;
    while (n >= days[month]) ++month;
    date.month = month;
    date.day = n - days[month - 1] + 1;
    return date;
}

std::int64_t DateToTicks(int year, int month, int day) {
    // The month is checked before it indexes the table.
    if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("Year or month out of range");
    const auto& days = DaysToMonth(year);
    if (day < 1 || day > days[month] - days[month - 1]) throw std::out_of_range("Day out of range");
    std::int64_t y = year - 1;
    // The three quotients count the leap days in the finished years. For 2000-03-01, y is 1999:
    // 729,635 + 499 - 19 + 4 + 60 + 0 = day 730,179.
    std::int64_t n = y * DaysPerYear + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("Time of day out of range");
    }
    // The largest accepted time is one millisecond short of a full day, so adding it to a date's
    // ticks cannot spill into the next day.
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond), kind) {}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("Year or month out of range");
    const auto& days = DaysToMonth(year);
    return days[month] - days[month - 1];
}

int DateTime::Year() const { return ToCalendarDate(ticks_).year; }
int DateTime::Month() const { return ToCalendarDate(ticks_).month; }
int DateTime::Day() const { return ToCalendarDate(ticks_).day; }
int DateTime::DayOfYear() const { return ToCalendarDate(ticks_).dayOfYear; }

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compared as differences so that no sum can overflow.
    if (ticks > MaxTicks - ticks_ || ticks < MinTicks - ticks_) throw std::out_of_range("DateTime out of range");
    return DateTime(ticks_ + ticks, kind_);
}

// Checked directly rather than by adding the negated span, since negating the smallest TimeSpan
// throws overflow_error instead of out_of_range.
DateTime DateTime::Subtract(TimeSpan span) const {
    if (span.Ticks() < ticks_ - MaxTicks || span.Ticks() > ticks_ - MinTicks) {
        throw std::out_of_range("DateTime out of range");
    }
    return DateTime(ticks_ - span.Ticks(), kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
    // Also keeps NaN and infinities out of the span conversion, so every failure here is out_of_range.
    if (!(std::abs(value) < MaxAddMilliseconds)) throw std::out_of_range("DateTime out of range");
    return Add(TimeSpan::FromMilliseconds(value));
}

DateTime DateTime::AddSeconds(double value) const { return AddMilliseconds(value * 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddMilliseconds(value * 60'000); }
DateTime DateTime::AddHours(double value) const { return AddMilliseconds(value * 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddMilliseconds(value * 86'400'000); }

DateTime DateTime::AddMonths(int months) const {
    // Wide enough for any move inside the range, narrow enough that the arithmetic below cannot overflow.
    if (months < -120'000 || months > 120'000) throw std::out_of_range("Months out of range");
    CalendarDate date = ToCalendarDate(ticks_);
    // Zero-based month counted from January of the current year; it may be negative or above 11.
    int index = date.month - 1 + months;
    // Division truncates toward zero, so negative indexes are shifted by 11 to round down. January
    // minus one month gives -1: the year drops by 1 and the next line yields month 12.
    int year = date.year + (index >= 0 ? index / 12 : (index - 11) / 12);
    int month = (index % 12 + 12) % 12 + 1;
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime out of range");
    // The clamp makes the move irreversible: Jan 31 plus one month and minus one month ends on Jan
    // 28 or 29.
    int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    // Matches the limit in AddMonths after multiplying by 12, and keeps that product from
    // overflowing.
    if (years < -10'000 || years > 10'000) throw std::out_of_range("Years out of range");
    return AddMonths(years * 12);
}

}  // namespace engine
