/*
 * Gather copies what a forecast needs from the live game into plain Facts, and Forecast replays
 * the orders' completions from those values alone. The replay is a merge: a queue holds at most
 * one coming completion per order, the earliest is taken, its experience is added, and that
 * order's next one is queued. An order leaves the queue for good once its next completion may no
 * longer be booked.
 */
#include "story/NotifLevelForecast.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <utility>

#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DateHelpers.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"

namespace {

// The stop is exclusive and the horizon inclusive, so a completion at the very moment of the stop
// brings nothing.
bool Books(const NotifLevelForecast::Order& order, engine::DateTime t, engine::DateTime horizon) {
    return t < order.stop && t <= horizon && (!order.overQuota || t < order.quotaRunsUntil);
}

}  // namespace

std::optional<engine::DateTime> NotifLevelForecast::Forecast(const Facts& facts) {
    // This also covers the Facts that Gather returns without a game state: 0 pending against 0
    // needed gives no forecast.
    if (facts.pending >= facts.needed) return std::nullopt;
    using Next = std::pair<engine::DateTime, std::size_t>;
    // std::greater puts the earliest moment on top; equal moments are taken by order index.
    std::priority_queue<Next, std::vector<Next>, std::greater<>> coming;
    for (std::size_t i = 0; i < facts.orders.size(); ++i) {
        const Order& order = facts.orders[i];
        // A cycle of zero would bring the same moment back again and again, and an order without
        // experience can never move the sum.
        if (order.cycle > 0.0 && order.exp > 0 && Books(order, order.firstEnd, facts.horizon))
            coming.emplace(order.firstEnd, i);
    }
    // Example: 100 needed, 40 pending, one order giving 25 at second 300 and each 600 after,
    // another giving 30 at second 500. The sum goes 65, 95, then 120 at second 900, which is the
    // answer.
    std::int64_t sum = facts.pending;
    std::size_t completions = 0;
    while (!coming.empty()) {
        const auto [t, i] = coming.top();
        coming.pop();
        const Order& order = facts.orders[i];
        sum += order.exp;
        if (sum >= facts.needed) return t;
        // Tested after the level, so the last allowed completion can still bring it.
        if (++completions >= MAX_COMPLETIONS) {
            DebugQuor::LogWarning(fmt::format(
                "NotifLevelForecast.Forecast() | more than {0} completions before the level; no forecast",
                MAX_COMPLETIONS));
            return std::nullopt;
        }
        if (const auto next = DateHelpers::AfterSeconds(t, order.cycle); next && Books(order, *next, facts.horizon))
            coming.emplace(*next, i);
    }
    return std::nullopt;
}

NotifLevelForecast::Facts NotifLevelForecast::Gather(engine::DateTime now, engine::DateTime storeOverflow) {
    Facts facts;
    facts.horizon = DateHelpers::AfterSeconds(now, 31536000.0).value_or(engine::DateTime::MaxValue());
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) return facts;
    // The fraction is cut per machine, not from the total: two machines holding 1.9 each add 2.
    for (const auto& machine : MachineManager::GetMachineList())
        if (machine && machine->ProfitExp() > 0.0f) facts.pending += static_cast<std::int64_t>(machine->ProfitExp());
    const PlayerState& wallet = *gameData->playerState;
    facts.needed = static_cast<std::int64_t>(wallet.GetExp4LvlUp()) - wallet.Experience();
    // Nothing to walk: the machines alone finish the level.
    if (facts.pending >= facts.needed) return facts;
    const HeadEmplDescriptionCFO* cfo = HeadEmplDescription::CFO();
    const HeadEmplState* cfoState = cfo ? cfo->State() : nullptr;
    // Without an active premium this is the earliest possible moment, so an over-quota order books
    // nothing.
    const engine::DateTime quotaRunsUntil = cfoState && cfoState->IsPremiumActive()
                                                ? cfoState->PremiumFinishDateTime()
                                                : engine::DateTime::MinValue();
    const engine::DateTime nextSalary = HRManager::GetNextSalaryPaymentDateTime();
    for (const auto& order : gameData->orderActiveList) {
        if (!order || !order->ProducesOrResumes() || !(order->TotalTime() > 0.0)) continue;
        const auto product = order->OrderDescription();
        if (!product) continue;
        order->CalcTmpValues();
        // Whichever comes first ends the order's completions: its own next stop or the full store.
        const engine::DateTime stop = std::min(order->GetNextStopDateTime(nextSalary, now), storeOverflow);
        const auto firstEnd = order->ForecastFirstEnd(stop, now);
        if (!firstEnd) continue;
        facts.orders.push_back({*firstEnd, order->TotalTime(), product->ExpValue(), stop, order->IsOverAllowedQty(),
                                quotaRunsUntil});
        // Added after the skips above, so only machines of orders that enter the forecast are
        // counted.
        facts.machineQty += order->MachineList().size();
    }
    return facts;
}
