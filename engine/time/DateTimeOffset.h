#pragma once
// A wall-clock reading together with its offset from UTC, so that it names one absolute moment. Comparison,
// equality and subtraction use that moment: 12:00+02:00 equals 10:00+00:00.
#include <compare>
#include <cstdint>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class DateTimeOffset {
public:
    static constexpr std::int64_t MaxOffsetTicks = 14 * TimeSpan::TicksPerHour;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The smallest value with offset zero, as a fresh field holds.
    constexpr DateTimeOffset() = default;
    // The kind of clockDateTime is dropped. Throws std::invalid_argument for an invalid offset and std::out_of_range
    // when the UTC moment falls outside the DateTime range.
    DateTimeOffset(DateTime clockDateTime, TimeSpan offset);

    // Returns the offset when it is whole minutes within +-14 hours, as every real time zone is; otherwise throws
    // std::invalid_argument.
    static TimeSpan CheckedOffset(TimeSpan offset);

    static constexpr DateTimeOffset MinValue() { return DateTimeOffset(); }
    static DateTimeOffset MaxValue();

    // Offset zero. Throw std::out_of_range outside the DateTime range.
    static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(std::int64_t milliseconds);
    // Whole units since 1970-01-01 UTC, rounded down (toward year 1).
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    // The local wall value, kind Unspecified.
    DateTime ClockDateTime() const { return DateTime(utcTicks_ + offset_.Ticks()); }
    DateTime UtcDateTime() const { return DateTime(utcTicks_, DateTimeKind::Utc); }
    std::int64_t UtcTicks() const { return utcTicks_; }
    TimeSpan Offset() const { return offset_; }

    // Keeps the offset; throws std::out_of_range past the limits.
    DateTimeOffset Add(TimeSpan span) const { return DateTimeOffset(ClockDateTime().Add(span), offset_); }
    friend DateTimeOffset operator+(DateTimeOffset a, TimeSpan b) { return a.Add(b); }
    friend DateTimeOffset operator-(DateTimeOffset a, TimeSpan b) {
        return DateTimeOffset(a.ClockDateTime().Subtract(b), a.offset_);
    }
    friend TimeSpan operator-(DateTimeOffset a, DateTimeOffset b) { return TimeSpan(a.utcTicks_ - b.utcTicks_); }

    friend bool operator==(DateTimeOffset a, DateTimeOffset b) { return a.utcTicks_ == b.utcTicks_; }
    friend std::strong_ordering operator<=>(DateTimeOffset a, DateTimeOffset b) { return a.utcTicks_ <=> b.utcTicks_; }

private:
    std::int64_t utcTicks_ = 0;
    TimeSpan offset_;
};

}  // namespace engine
