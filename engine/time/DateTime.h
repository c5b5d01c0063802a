#pragma once
// A calendar date and time of day: ticks of 100 ns since 0001-01-01 00:00:00 plus a kind that says whose clock the
// value was read from. The kind is only a label: comparison and subtraction use the wall-clock ticks alone, so a
// local and a UTC value with the same ticks are equal. Conversions between kinds belong to Clock.
#include <compare>
#include <cstdint>
#include <stdexcept>

#include "engine/time/TimeSpan.h"

namespace engine {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : std::uint8_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    // The smallest value, kind Unspecified: what a fresh date-time field holds.
    constexpr DateTime() = default;
    // Throws std::out_of_range outside [MinTicks, MaxTicks].
    explicit constexpr DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(CheckedTicks(ticks)), kind_(kind) {}
    // Throws std::out_of_range unless every part names a real moment between years 1 and 9999.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(MinTicks); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    static bool IsLeapYear(int year);
    // Throws std::out_of_range for a year outside 1..9999 or a month outside 1..12.
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    constexpr int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    constexpr int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    constexpr int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    constexpr int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    // 0001-01-01 was a Monday.
    constexpr engine::DayOfWeek DayOfWeek() const {
        return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }

    // Midnight of the same day, same kind.
    constexpr DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    // Drops everything below the whole second, as a text round trip without milliseconds does.
    constexpr DateTime TruncateToSeconds() const {
        return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerSecond, kind_);
    }

    // Every Add keeps the kind and throws std::out_of_range when the result leaves [MinValue, MaxValue].
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Subtract(TimeSpan span) const;
    // The double forms round the value to the nearest whole millisecond first, halves away from zero.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the time of day; the day is clamped to the length of the target month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    static constexpr std::int64_t CheckedTicks(std::int64_t ticks) {
        if (ticks < MinTicks || ticks > MaxTicks) throw std::out_of_range("DateTime ticks out of range");
        return ticks;
    }

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
