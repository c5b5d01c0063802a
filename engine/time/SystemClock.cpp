#include "engine/time/SystemClock.h"

#include <ctime>

#include "engine/time/DateTimeOffset.h"

namespace engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// One reading of the wall clock: UTC ticks and the zone offset in force at that instant.
struct WallReading {
    std::int64_t utcTicks;
    TimeSpan offset;
};

WallReading ReadWallClock() {
    auto now = std::chrono::system_clock::now();
    std::int64_t sinceEpoch = std::chrono::floor<Ticks>(now.time_since_epoch()).count();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    std::int64_t offsetSeconds = localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
    // Old zone rules can carry seconds; offsets elsewhere are whole minutes.
    std::int64_t offsetMinutes = offsetSeconds / 60;
    return {DateTimeOffset::UnixEpochTicks + sinceEpoch, TimeSpan(offsetMinutes * TimeSpan::TicksPerMinute)};
}

}  // namespace

SystemClock::SystemClock() : origin_(std::chrono::steady_clock::now()) {}

DateTime SystemClock::Now() const {
    WallReading reading = ReadWallClock();
    return DateTime(reading.utcTicks + reading.offset.Ticks(), DateTimeKind::Local);
}

DateTime SystemClock::UtcNow() const { return DateTime(ReadWallClock().utcTicks, DateTimeKind::Utc); }

TimeSpan SystemClock::LocalOffset() const { return ReadWallClock().offset; }

double SystemClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

}  // namespace engine
