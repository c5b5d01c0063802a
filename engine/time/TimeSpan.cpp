#include "engine/time/TimeSpan.h"

#include <cmath>

namespace engine {
namespace {

// The longest spans that still fit in whole milliseconds.
constexpr auto MaxMilliseconds = static_cast<double>(TimeSpan::MaxValue().Ticks() / TimeSpan::TicksPerMillisecond);
constexpr auto MinMilliseconds = static_cast<double>(TimeSpan::MinValue().Ticks() / TimeSpan::TicksPerMillisecond);

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan cannot be NaN");
    // Adding the half before truncating, rather than std::round, keeps the results of the platform the saves and
    // settings were written against.
    double millis = value + (value >= 0 ? 0.5 : -0.5);
    if (millis > MaxMilliseconds || millis < MinMilliseconds) throw std::overflow_error("TimeSpan is too long");
    return TimeSpan(static_cast<std::int64_t>(millis) * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double value) { return FromMilliseconds(value * 1000); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromMilliseconds(value * 60'000); }
TimeSpan TimeSpan::FromHours(double value) { return FromMilliseconds(value * 3'600'000); }
TimeSpan TimeSpan::FromDays(double value) { return FromMilliseconds(value * 86'400'000); }

}  // namespace engine
