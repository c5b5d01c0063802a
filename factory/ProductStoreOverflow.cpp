// The product store's forecast of the moment it fills: the goods of every producing order's coming cycles, summed
// in the order their cycles end.
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DateHelpers.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"

// Copies all the forecast needs into plain facts, so that OverflowForecast reads no live state.
// One now and one nextSalary serve every order, which keeps their dates comparable.
ProductStoreDataManager::OverflowFacts ProductStoreDataManager::GatherOverflowFacts() const {
    OverflowFacts facts;
    facts.freeSpace = LeftStoreSize();
    facts.productQty = ProductQty();
    const engine::DateTime now = Singleton::CurrentDateTime();
    const engine::DateTime nextSalary = HRManager::GetNextSalaryPaymentDateTime();
    const HeadEmplDescriptionCFO* cfo = HeadEmplDescription::CFO();
    const HeadEmplState* cfoState = cfo ? cfo->State() : nullptr;
    const bool cfoPremium = cfoState && cfoState->IsPremiumActive();
    const GameDataManager* gameData = GameDataManager::Instance();
    if (gameData) {
        for (const auto& order : gameData->orderActiveList) {
            // A cycle time that is zero or NaN is skipped, as adding it would never move the
            // forecast's date forward.
            if (!order || !order->ProducesOrResumes() || !(order->TotalTime() > 0.0)) continue;
            order->CalcTmpValues();
            const engine::DateTime stop = order->GetNextStopDateTime(nextSalary, now);
            const auto firstEnd = order->ForecastFirstEnd(stop, now);
            if (!firstEnd) continue;
            OverflowOrder entry;
            entry.firstEnd = *firstEnd;
            entry.cycle = order->TotalTime();
            // One order over one cycle: 60 seconds at 0.1 a second bring about 6.
            entry.goods = CalcLoadForInterval(static_cast<float>(order->TotalTime()), 1);
            entry.stop = stop;
            entry.overQuota = order->IsOverAllowedQty();
            // Without the premium MinValue is used: no date lies before it, so an over-quota order
            // stops after its first cycle.
            entry.quotaRunsUntil = cfoPremium ? cfoState->PremiumFinishDateTime() : engine::DateTime::MinValue();
            facts.orders.push_back(entry);
        }
    }
    const HeadEmplDescriptionHeadOfWarehouse* warehouse = HeadEmplDescription::HeadOfWarehouse();
    const HeadEmplState* warehouseState = warehouse ? warehouse->State() : nullptr;
    if (warehouseState && warehouseState->IsPremiumActive()) {
        // Left at 0 when no premium runs, which OverflowForecast takes as the sign to skip that
        // test.
        facts.capacityWithoutPremium = static_cast<float>(cellQty) * static_cast<float>(warehouse->CellSize(false));
        facts.premiumEnd = warehouseState->PremiumFinishDateTime();
    }
    return facts;
}

engine::DateTime ProductStoreDataManager::OverflowForecast(const OverflowFacts& facts) {
    std::vector<std::pair<engine::DateTime, float>> cycleEnds;
    double total = 0.0;
    for (const OverflowOrder& order : facts.orders) {
        if (!(order.cycle > 0.0)) continue;
        double own = 0.0;
        std::optional<engine::DateTime> t = order.firstEnd;
        while (t && *t < order.stop) {
            // Counts the entries of all orders together, which bounds the memory and the sort.
            if (cycleEnds.size() >= MAX_FORECAST_ENTRIES) {
                DebugQuor::LogWarning(fmt::format("ProductStoreDataManager.OverflowForecast() | more than {0} cycle "
                                                  "ends; the rest are not counted",
                                                  MAX_FORECAST_ENTRIES));
                break;
            }
            cycleEnds.emplace_back(*t, order.goods);
            total += order.goods;
            own += order.goods;
            if (order.overQuota && !(*t < order.quotaRunsUntil)) break;
            // This order alone fills the store here, so later cycle ends cannot be the first to.
            if (own >= facts.freeSpace) break;
            t = DateHelpers::AfterSeconds(*t, order.cycle);
        }
    }
    const bool withoutPremium = facts.capacityWithoutPremium > 0.0f;
    // Skips the sort when the goods fall short: 300 to come against 500 free finds no date, unless
    // the premium's end lowers the capacity enough.
    if (!(total >= facts.freeSpace || (withoutPremium && facts.productQty + total > facts.capacityWithoutPremium)))
        return engine::DateTime::MaxValue();
    std::ranges::stable_sort(cycleEnds, {}, &std::pair<engine::DateTime, float>::first);
    double sum = 0.0;
    for (const auto& [date, goods] : cycleEnds) {
        sum += goods;
        // A full store has free space 0, so the earliest cycle end is the answer; with no cycle
        // ends the loop finds nothing and the result is MaxValue.
        if (sum >= facts.freeSpace) return date;
        // While the premium runs the larger capacity still counts. With 3400 stored and a capacity
        // of 3500 without it, two cycles of 60 reach 3520, but the date returned is that of the
        // first cycle end not before premiumEnd.
        if (withoutPremium && facts.productQty + sum >= facts.capacityWithoutPremium && !(date < facts.premiumEnd))
            return date;
    }
    return engine::DateTime::MaxValue();
}
