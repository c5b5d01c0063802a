/*
 * Holds the installed clock and derives local and universal conversions from its offset.
 */
#include "engine/time/Clock.h"

#include <algorithm>

#include "engine/time/SystemClock.h"

namespace engine {
namespace {

// Created on first use, so start-up code in other files can already ask for the time.
std::shared_ptr<Clock>& Installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

// Conversions near the ends of the range stop at the ends instead of failing.
DateTime Shifted(DateTime value, TimeSpan by, DateTimeKind kind) {
    std::int64_t ticks = value.Ticks();
    // Limits the shift before adding it: one hour before the maximum, a shift of two hours becomes
    // one.
    std::int64_t shift = std::clamp(by.Ticks(), DateTime::MinTicks - ticks, DateTime::MaxTicks - ticks);
    return DateTime(ticks + shift, kind);
}

}  // namespace

DateTimeOffset Clock::NowOffset() const {
    // Read once, so the local time and the offset stored beside it agree.
    TimeSpan offset = LocalOffset();
    return DateTimeOffset(UtcNow() + offset, offset);
}

DateTime Clock::ToLocalTime(DateTime value) const {
    if (value.Kind() == DateTimeKind::Local) return value;
    return Shifted(value, LocalOffset(), DateTimeKind::Local);
}

DateTime Clock::ToUniversalTime(DateTime value) const {
    if (value.Kind() == DateTimeKind::Utc) return value;
    return Shifted(value, -LocalOffset(), DateTimeKind::Utc);
}

Clock& Clock::Current() { return *Installed(); }

void Clock::Install(std::shared_ptr<Clock> clock) {
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace engine
