/*
 * Keeps a UTC wall time and a separate monotonic tick count, and derives the local reading from
 * UTC on request. Advance moves both; SetDeviceTime changes only the wall time, and SetOffset
 * neither.
 */
#include "engine/time/TestClock.h"

#include <cmath>
#include <stdexcept>

namespace engine {

TestClock::TestClock(DateTime utcStart, TimeSpan offset)
    : utc_(DateTime::SpecifyKind(utcStart, DateTimeKind::Utc)), offset_(DateTimeOffset::CheckedOffset(offset)) {}

DateTime TestClock::Now() const { return ToLocalTime(utc_); }

DateTime TestClock::UtcNow() const { return utc_; }

double TestClock::MonotonicSeconds() const {
    return static_cast<double>(monotonicTicks_) / TimeSpan::TicksPerSecond;
}

void TestClock::Advance(TimeSpan span) {
    if (span < TimeSpan::Zero()) throw std::invalid_argument("Time does not run backwards");
    // The wall time goes first because this addition can throw at the end of the date range; the
    // monotonic count is then still unchanged.
    utc_ = utc_ + span;
    monotonicTicks_ += span.Ticks();
}

void TestClock::AdvanceSeconds(double seconds) {
    double ticks = std::round(seconds * TimeSpan::TicksPerSecond);
    // Also keeps NaN and infinities away from the cast.
    if (!(std::abs(ticks) < static_cast<double>(TimeSpan::MaxValue().Ticks()))) {
        throw std::invalid_argument("Time step out of range");
    }
    // A negative step passes the magnitude check above and is rejected by Advance.
    Advance(TimeSpan(static_cast<std::int64_t>(ticks)));
}

void TestClock::JumpDays(int days) { Advance(TimeSpan::FromDays(days)); }

void TestClock::SetOffset(TimeSpan offset) { offset_ = DateTimeOffset::CheckedOffset(offset); }

void TestClock::SetDeviceTime(DateTime value) { utc_ = ToUniversalTime(value); }

}  // namespace engine
