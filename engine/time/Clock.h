#pragma once
// The one source of wall-clock and monotonic time. Game code reads "now" only through Clock::Current(), so tests
// and the headless loop can install a TestClock and move time by hand.
#include <memory>

#include "engine/time/DateTime.h"
#include "engine/time/DateTimeOffset.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // The device's local date and time, kind Local.
    virtual DateTime Now() const = 0;
    // Kind Utc.
    virtual DateTime UtcNow() const = 0;
    // Local time minus UTC, whole minutes.
    virtual TimeSpan LocalOffset() const = 0;
    // Seconds from an arbitrary origin; never goes backwards, whatever happens to the wall clock.
    virtual double MonotonicSeconds() const = 0;

    // The device's absolute time now, with the local offset.
    DateTimeOffset NowOffset() const;

    // Local values are returned as they are; Utc and Unspecified ones are read as UTC. The result is kind Local,
    // clamped to [MinValue, MaxValue].
    DateTime ToLocalTime(DateTime value) const;
    // Utc values are returned as they are; Local and Unspecified ones are read as local. The result is kind Utc,
    // clamped to [MinValue, MaxValue].
    DateTime ToUniversalTime(DateTime value) const;

    // The installed clock; the system clock until something else is installed. The reference stays valid until
    // the next Install, which belongs to start-up and to tests (main thread).
    static Clock& Current();
    // nullptr puts the system clock back.
    static void Install(std::shared_ptr<Clock> clock);
};

}  // namespace engine
