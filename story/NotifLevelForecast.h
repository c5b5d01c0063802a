#pragma once
// The forecast of the next level-up for the reminders: the experience of the running orders' coming completions,
// taken in time order across the orders on top of what the machines hold uncollected. The walk ends at the
// level-up, at the horizon or after MAX_COMPLETIONS completions (then there is no forecast), so a one-second cycle
// costs no more than the completions up to the level.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/time/DateTime.h"

class NotifLevelForecast {
public:
    // An order's completions: the first at firstEnd, then one each `cycle` seconds, while before `stop`; an
    // over-quota run books only those before quotaRunsUntil.
    struct Order {
        engine::DateTime firstEnd;
        double cycle = 0.0;
        std::int32_t exp = 0;
        engine::DateTime stop;
        bool overQuota = false;
        engine::DateTime quotaRunsUntil;
    };
    struct Facts {
        std::vector<Order> orders;
        // Experience the machines hold uncollected, and what the current level still needs.
        std::int64_t pending = 0;
        std::int64_t needed = 0;
        // No completion later than this is looked at.
        engine::DateTime horizon;
        // The number of machines of the orders looked at, for the diagnostics.
        std::size_t machineQty = 0;
    };

    static constexpr std::size_t MAX_COMPLETIONS = 1'000'000;

    // The moment the completions bring pending to needed; nullopt when pending already covers the level, when the
    // orders bring too little before their stops or the horizon, or past MAX_COMPLETIONS.
    static std::optional<engine::DateTime> Forecast(const Facts& facts);
    // The facts of the live game at `now`, with the store's overflow as every order's latest stop.
    static Facts Gather(engine::DateTime now, engine::DateTime storeOverflow);
};
