/*
 * Wraps one signed 64-bit tick count in a value type with checked arithmetic. Addition and
 * subtraction go through the private checked helpers, and negation guards its own single bad case,
 * so a result is either exact or an exception. The constructor and FromTicks take any count
 * unchanged, while the double factories round to milliseconds.
 */
#pragma once
// A signed length of time in ticks of 100 ns. Arithmetic that leaves the 64-bit range throws std::overflow_error.
#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace engine {

class TimeSpan {
public:
    // Each unit is built from the one before it. The type is 64-bit, so products with an int
    // operand are computed in 64 bits as well.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer of some other unit cannot silently become a span.
    explicit constexpr TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // The double forms round to the nearest whole millisecond, halves away from zero. NaN throws
    // std::invalid_argument; a value past the range throws std::overflow_error.
    static TimeSpan FromMilliseconds(double value);
    // These scale to milliseconds before rounding: 1.0006 seconds is 1000.6 ms and becomes 1001
    // ms.
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return ticks_; }

    // Parts truncate toward zero, so a negative span has negative (or zero) parts.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The remainder keeps the sign of the ticks: a span of -90 minutes has Hours -1 and Minutes
    // -30.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // The whole span in one unit, fraction included: -90 minutes is -1.5 total hours. Very large
    // tick counts lose precision in the conversion to double.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Throws for MinValue, through the negation.
    constexpr TimeSpan Duration() const { return ticks_ < 0 ? -*this : *this; }

    constexpr TimeSpan operator-() const {
        // The smallest 64-bit value has no positive counterpart, so negating it would overflow.
        if (ticks_ == std::numeric_limits<std::int64_t>::min()) throw std::overflow_error("TimeSpan is too long");
        return TimeSpan(-ticks_);
    }
    constexpr TimeSpan operator+() const { return *this; }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(CheckedAdd(a.ticks_, b.ticks_)); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) {
        return TimeSpan(CheckedSubtract(a.ticks_, b.ticks_));
    }
    // If the sum throws, the assignment does not happen and the span keeps its old value.
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    static constexpr std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
        constexpr auto max = std::numeric_limits<std::int64_t>::max();
        constexpr auto min = std::numeric_limits<std::int64_t>::min();
        // The limit is moved by b instead of adding first, since signed overflow is undefined
        // behaviour. Testing the sign of b keeps max - b and min - b in range.
        if ((b > 0 && a > max - b) || (b < 0 && a < min - b)) throw std::overflow_error("TimeSpan is too long");
        return a + b;
    }
    static constexpr std::int64_t CheckedSubtract(std::int64_t a, std::int64_t b) {
        constexpr auto max = std::numeric_limits<std::int64_t>::max();
        constexpr auto min = std::numeric_limits<std::int64_t>::min();
        // Mirrors the addition: taking away a negative b can only pass the top, a positive b only
        // the bottom. For a = max and b = -1, a exceeds max - 1 and it throws.
        if ((b < 0 && a > max + b) || (b > 0 && a < min + b)) throw std::overflow_error("TimeSpan is too long");
        return a - b;
    }

    std::int64_t ticks_ = 0;
};

}  // namespace engine
