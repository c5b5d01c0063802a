#pragma once
// Wall-clock time to order time over one tick: the seconds inside the production speed-up window count twice, the
// others once. One scale serves every order and every event of the tick, so a span cut at events adds up to the
// whole span.
#include "engine/time/DateTime.h"

class OrderTimeScale {
public:
    OrderTimeScale() = default;
    // The doubled window: `speedUpSeconds` from the tick's start.
    OrderTimeScale(engine::DateTime tickStart, double speedUpSeconds);
    // The scale the tick running now uses: speed-up from the last tick's time.
    static OrderTimeScale ForTick(engine::DateTime fallbackStart);

    // Order seconds from `from` to `to`; 0 when `to` is not after `from`.
    double OrderSeconds(engine::DateTime from, engine::DateTime to) const;
    // The wall-clock moment `orderSeconds` of order time after `from`; the maximum date-time past the calendar.
    engine::DateTime WallAfter(engine::DateTime from, double orderSeconds) const;

private:
    engine::DateTime doubledFrom_;
    engine::DateTime doubledUntil_;
};
