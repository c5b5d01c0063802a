/*
 * Converts between wall time and the seconds an order progresses, which pass faster inside one
 * speed-up window that opens at the tick's start. OrderSeconds turns a wall span into order
 * seconds and WallAfter goes the other way; both read the window fixed at construction, so they
 * agree with each other throughout a tick.
 */
#include "economy/OrderTimeScale.h"

#include <algorithm>
#include <cmath>

#include "core/save/GameDataManager.h"
#include "factory/ProductionSpeedUpManager.h"

namespace {

constexpr double TicksPerSecond = static_cast<double>(engine::TimeSpan::TicksPerSecond);

double Seconds(std::int64_t ticks) { return static_cast<double>(ticks) / TicksPerSecond; }

// `from` moved by whole ticks, held within the calendar.
engine::DateTime Moved(engine::DateTime from, double seconds) {
    const double ticks = std::nearbyint(seconds * TicksPerSecond);
    const double room = static_cast<double>(engine::DateTime::MaxTicks - from.Ticks());
    // Tested before the cast, since a double too large for 64 bits cannot be converted; the
    // negated form sends NaN here as well.
    if (!(ticks < room)) return engine::DateTime::SpecifyKind(engine::DateTime::MaxValue(), from.Kind());
    return engine::DateTime(from.Ticks() + static_cast<std::int64_t>(std::max(0.0, ticks)), from.Kind());
}

}  // namespace

// Without speed-up time the window is empty, and both conversions run at the plain rate.
OrderTimeScale::OrderTimeScale(engine::DateTime tickStart, double speedUpSeconds)
    : doubledFrom_(tickStart), doubledUntil_(tickStart) {
    if (speedUpSeconds > 0.0) doubledUntil_ = Moved(tickStart, speedUpSeconds);
}

OrderTimeScale OrderTimeScale::ForTick(engine::DateTime fallbackStart) {
    const GameDataManager* gameData = GameDataManager::Instance();
    const engine::DateTime start =
        gameData && gameData->lastUpdateTick.Ticks() != 0 ? gameData->lastUpdateTick : fallbackStart;

    return OrderTimeScale(start, ProductionSpeedUpManager::GetSpeedUpTime());
}

double OrderTimeScale::OrderSeconds(engine::DateTime from, engine::DateTime to) const {
    if (!(to > from)) return 0.0;
    // The overlap of the span with the window, zero when they do not meet. Supposing a factor of 2
    // and a 10-second window, a span from second 4 to second 14 overlaps by 6 and yields 10 + 6 =
    // 16.
    const std::int64_t doubled = std::max<std::int64_t>(
        0, std::min(to.Ticks(), doubledUntil_.Ticks()) - std::max(from.Ticks(), doubledFrom_.Ticks()));
    return Seconds(to.Ticks() - from.Ticks()) + (ProductionSpeedUpManager::SPEED_UP_FACTOR - 1.0) * Seconds(doubled);
}

engine::DateTime OrderTimeScale::WallAfter(engine::DateTime from, double orderSeconds) const {
    if (!(orderSeconds > 0.0)) return from;
    constexpr double factor = ProductionSpeedUpManager::SPEED_UP_FACTOR;
    double wall = 0.0;
    double left = orderSeconds;
    // First the part before the window, then the doubled window, then the rest at the plain rate.
    if (from < doubledUntil_) {
        const double before = std::max(0.0, Seconds(doubledFrom_.Ticks() - from.Ticks()));
        const double plain = std::min(left, before);
        wall += plain;
        left -= plain;
        // Continuing that example backwards, 16 order seconds from second 4 use the 6 window
        // seconds for 12, and the remaining 4 pass plainly, ending at second 14.
        const double window = Seconds(doubledUntil_.Ticks() - std::max(from.Ticks(), doubledFrom_.Ticks()));
        const double doubled = std::min(left / factor, window);
        wall += doubled;
        left -= doubled * factor;
    }
    return Moved(from, wall + std::max(0.0, left));
}
