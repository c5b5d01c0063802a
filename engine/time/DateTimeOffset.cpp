/*
 * Builds offset-aware moments and converts them to and from Unix time. The value is stored as UTC
 * ticks plus an offset, so the constructor subtracts the offset from the clock reading, and the
 * Unix conversions need only the UTC ticks.
 */
#include "engine/time/DateTimeOffset.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr std::int64_t UnixEpochSeconds = DateTimeOffset::UnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr std::int64_t UnixEpochMilliseconds = DateTimeOffset::UnixEpochTicks / TimeSpan::TicksPerMillisecond;

// Unix units to ticks since year 1, rejecting anything outside the DateTime range before it can overflow.
std::int64_t UnixToTicks(std::int64_t units, std::int64_t ticksPerUnit, std::int64_t epochUnits) {
    // The limits are shifted by the epoch instead of the input, so the comparison itself cannot
    // overflow. For seconds they are -62,135,596,800 and 253,402,300,799.
    const std::int64_t minUnits = DateTime::MinTicks / ticksPerUnit - epochUnits;
    const std::int64_t maxUnits = DateTime::MaxTicks / ticksPerUnit - epochUnits;
    if (units < minUnits || units > maxUnits) throw std::out_of_range("Unix time out of range");
    return (units + epochUnits) * ticksPerUnit;
}

}  // namespace

TimeSpan DateTimeOffset::CheckedOffset(TimeSpan offset) {
    std::int64_t ticks = offset.Ticks();
    if (ticks % TimeSpan::TicksPerMinute != 0 || ticks < -MaxOffsetTicks || ticks > MaxOffsetTicks) {
        throw std::invalid_argument("Offset must be whole minutes within 14 hours");
    }
    return offset;
}

DateTimeOffset::DateTimeOffset(DateTime clockDateTime, TimeSpan offset)
    : utcTicks_(clockDateTime.Subtract(CheckedOffset(offset)).Ticks()), offset_(offset) {}

DateTimeOffset DateTimeOffset::MaxValue() { return DateTimeOffset(DateTime::MaxValue(), TimeSpan::Zero()); }

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconds) {
    return DateTimeOffset(DateTime(UnixToTicks(seconds, TimeSpan::TicksPerSecond, UnixEpochSeconds)), TimeSpan::Zero());
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    return DateTimeOffset(DateTime(UnixToTicks(milliseconds, TimeSpan::TicksPerMillisecond, UnixEpochMilliseconds)),
                          TimeSpan::Zero());
}

std::int64_t DateTimeOffset::ToUnixTimeSeconds() const {
    // Stored ticks are never negative, so dividing before subtracting rounds down: one tick before
    // the epoch gives -1, not 0.
    return utcTicks_ / TimeSpan::TicksPerSecond - UnixEpochSeconds;
}

std::int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    return utcTicks_ / TimeSpan::TicksPerMillisecond - UnixEpochMilliseconds;
}

}  // namespace engine
