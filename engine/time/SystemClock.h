#pragma once
// The real clocks of the device: the only place that reads the system wall clock and time zone.
#include <chrono>

#include "engine/time/Clock.h"

namespace engine {

class SystemClock final : public Clock {
public:
    SystemClock();

    DateTime Now() const override;
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override;
    // Seconds since this clock was created.
    double MonotonicSeconds() const override;

private:
    std::chrono::steady_clock::time_point origin_;
};

}  // namespace engine
