#pragma once
// A clock moved by hand: tests and the headless loop decide what time it is.
#include <cstdint>

#include "engine/time/Clock.h"

namespace engine {

class TestClock final : public Clock {
public:
    // Throws std::invalid_argument for an offset that a DateTimeOffset cannot hold (see SetOffset).
    explicit TestClock(DateTime utcStart, TimeSpan offset = TimeSpan::Zero());

    DateTime Now() const override;
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override { return offset_; }
    // Starts at 0.
    double MonotonicSeconds() const override;

    // Time passes: wall and monotonic time both move on. A negative span throws std::invalid_argument.
    void Advance(TimeSpan span);
    // Kept to the tick rather than to the millisecond, so many small frame deltas add up without drift.
    void AdvanceSeconds(double seconds);
    void JumpDays(int days);
    // A time-zone change: the absolute time stays, the local reading moves. Throws std::invalid_argument unless
    // the offset is whole minutes within +-14 hours.
    void SetOffset(TimeSpan offset);
    // The user sets the device clock, maybe backwards: the wall time jumps, monotonic time does not move. A Utc
    // value is taken as UTC, any other kind as local time.
    void SetDeviceTime(DateTime value);

private:
    DateTime utc_;
    TimeSpan offset_;
    std::int64_t monotonicTicks_ = 0;
};

}  // namespace engine
