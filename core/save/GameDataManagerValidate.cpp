// GameDataManager.ValidateData: a loaded graph's links and timed records made ones the game could have written.
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameDataManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"

namespace {

// A last tick after the save, or long before it, becomes the save's time: the catch-up is then the time since the
// save. A record never ticked (zero) stays so and only records the time on its first tick.
template <class Record>
void BoundLastTicks(const std::vector<std::shared_ptr<Record>>& records, std::string_view list,
                    engine::DateTime saveTime) {
    const engine::DateTime earliest = saveTime.AddSeconds(-GameDataManager::MAX_TICK_BEFORE_SAVE_SECONDS);
    for (const auto& record : records) {
        if (!record || record->lastTickTime.Ticks() == 0) continue;
        if (record->lastTickTime >= earliest && record->lastTickTime <= saveTime) continue;
        DebugQuor::LogWarning(fmt::format("{0}.lastTickTime: {1} of {2} is not within a minute before the save at "
                                          "{3}; read as the save's time",
                                          list, SettingManager::DateTime2Str(record->lastTickTime, false),
                                          record->SceneObjectId(), SettingManager::DateTime2Str(saveTime, false)));
        record->lastTickTime = saveTime;
    }
}

}  // namespace

void GameDataManager::ValidateData() {
    try {
        BoundTickedRecords();
        std::vector<std::string> activeOrderIds;
        for (const auto& order : orderActiveList)
            if (order) activeOrderIds.push_back(order->OrderId());
        RepairOrderLinks(activeOrderIds);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.ValidateData() | {0}", error.what()));
    }
}

void GameDataManager::BoundTickedRecords() {
    BoundLastTicks(orderActiveList, "OrderActiveState", saveDateTime);
    BoundLastTicks(workshopList, "WorkshopState", saveDateTime);
    if (researchDataManager) {
        BoundLastTicks(researchDataManager->machineResearchList, "MachineResearchState", saveDateTime);
        BoundLastTicks(researchDataManager->productResearchList, "ProductResearchState", saveDateTime);
    }
    for (const auto& order : orderActiveList) {
        if (!order || order->TotalTime() > 0.0) continue;
        // Unknown since the load; an order without its product is cancelled by the link checks.
        if (!order->OrderDescription()) continue;
        order->totalTime = order->CalcProductionTime();
        DebugQuor::LogWarning(fmt::format("OrderActiveState.totalTime: {0} timed again at {1} s", order->OrderId(),
                                          order->totalTime));
    }
}

void GameDataManager::RepairOrderLinks(const std::vector<std::string>& activeOrderIds) {
    const auto runs = [&](const std::string& orderId) {
        return std::ranges::find(activeOrderIds, orderId) != activeOrderIds.end();
    };
    for (const auto& workshop : workshopList) {
        if (!workshop) continue;
        for (const auto& machine : workshop->machinesInsideList)
            if (machine && machine->HasOrder() && !runs(machine->OrderId())) machine->SetOrderId("");
        for (const auto& man : workshop->workersInsideList)
            if (man && man->CountOrders() > 0) man->ValidateOrders(activeOrderIds);
    }
}
