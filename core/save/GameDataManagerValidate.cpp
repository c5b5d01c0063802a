// GameDataManager.ValidateData: a loaded graph's links and timed records made ones the game could have written.
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameDataManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"

namespace {

// A last tick after the save, or long before it, becomes the save's time: the catch-up is then the time since the
// save. A record never ticked (zero) stays so and only records the time on its first tick.
template <class Record, class Ticked>
void BoundLastTicks(const std::vector<std::shared_ptr<Record>>& records, std::string_view list,
                    engine::DateTime saveTime, Ticked ticked) {
    const engine::DateTime earliest = saveTime.AddSeconds(-GameDataManager::MAX_TICK_BEFORE_SAVE_SECONDS);
    for (const auto& record : records) {
        if (!record || record->lastTickTime.Ticks() == 0 || !ticked(*record)) continue;
        if (record->lastTickTime >= earliest && record->lastTickTime <= saveTime) continue;
        DebugQuor::LogWarning(fmt::format("{0}.lastTickTime: {1} of {2} is not within a minute before the save at "
                                          "{3}; read as the save's time",
                                          list, SettingManager::DateTime2Str(record->lastTickTime, false),
                                          record->SceneObjectId(), SettingManager::DateTime2Str(saveTime, false)));
        record->lastTickTime = saveTime;
    }
}

// The records met so far in one walk: each may stand in one place only, by object and by id.
class Seen {
public:
    // False when the record was met before; true (and remembered) otherwise.
    bool First(const SceneObjectState& record) {
        if (!objects_.insert(&record).second) return false;
        return record.SceneObjectId().empty() || ids_.insert(record.SceneObjectId()).second;
    }
    bool Has(const SceneObjectState& record) const {
        return objects_.contains(&record) || ids_.contains(record.SceneObjectId());
    }

private:
    std::set<const SceneObjectState*> objects_;
    std::set<std::string> ids_;
};

// Drops the null entries of `list` and every record met before in the walk, keeping the first; each drop logged.
template <class Record>
void KeepFirst(std::vector<std::shared_ptr<Record>>& list, std::string_view field, Seen& seen) {
    const auto nulls = std::erase(list, nullptr);
    if (nulls > 0) DebugQuor::LogWarning(fmt::format("{0}: {1} empty entries; dropped", field, nulls));
    std::erase_if(list, [&](const std::shared_ptr<Record>& record) {
        if (seen.First(*record)) return false;
        DebugQuor::LogWarning(fmt::format("{0}: {1} is listed again; the first is kept", field, record->SceneObjectId()));
        return true;
    });
}

// The machines of a running order are the workshops' own records: one met there under its id stands for it, one
// found nowhere is dropped, and a machine already taken by an earlier order is left to that one.
void LinkOrderMachines(OrderActiveState& order, const std::vector<std::shared_ptr<MachineState>>& placed,
                       Seen& taken) {
    const auto nulls = std::erase(order.machineList, nullptr);
    if (nulls > 0)
        DebugQuor::LogWarning(fmt::format("OrderActiveState.machineList: {0} empty entries of {1}; dropped", nulls,
                                          order.OrderId()));
    std::erase_if(order.machineList, [&](std::shared_ptr<MachineState>& machine) {
        const auto own = std::ranges::find_if(placed, [&](const auto& m) { return m->SceneObjectId() == machine->SceneObjectId(); });
        if (own == placed.end()) {
            DebugQuor::LogWarning(fmt::format("OrderActiveState.machineList: {0} of {1} is in no workshop; dropped",
                                              machine->SceneObjectId(), order.OrderId()));
            return true;
        }
        machine = *own;
        if (taken.First(*machine)) return false;
        DebugQuor::LogWarning(fmt::format("OrderActiveState.machineList: {0} of {1} runs another order or is listed "
                                          "again; dropped",
                                          machine->SceneObjectId(), order.OrderId()));
        return true;
    });
}

}  // namespace

void GameDataManager::ValidateData() {
    try {
        if (!playerState) {
            DebugQuor::LogError("GameDataManager.playerState: the save holds no wallet; a new game's is made, the "
                                "rest of the factory is kept");
            playerState = PlayerState::Create();
        }
        KeepUniqueRecords();
        CancelOrdersThatCannotRun();
        BoundTickedRecords();
        std::vector<std::string> activeOrderIds;
        for (const auto& order : orderActiveList)
            if (order) activeOrderIds.push_back(order->OrderId());
        RepairOrderLinks(activeOrderIds);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.ValidateData() | {0}", error.what()));
    }
}

void GameDataManager::KeepUniqueRecords() {
    Seen workshops;
    KeepFirst(workshopList, "GameDataManager.workshopList", workshops);
    if (!workshopList.empty() && !WorkshopState::Find(curWorkshopId)) {
        DebugQuor::LogWarning(fmt::format("GameDataManager.curWorkshopId: no workshop {0}; the first, {1}, is shown",
                                          curWorkshopId, workshopList.front()->WorkshopId()));
        curWorkshopId = workshopList.front()->WorkshopId();
    }
    Seen machines;
    Seen men;
    std::vector<std::shared_ptr<MachineState>> placed;
    for (const auto& workshop : workshopList) {
        KeepFirst(workshop->machinesInsideList, "WorkshopState.machinesInsideList", machines);
        KeepFirst(workshop->workersInsideList, "WorkshopState.workersInsideList", men);
        placed.insert(placed.end(), workshop->machinesInsideList.begin(), workshop->machinesInsideList.end());
    }
    KeepFirst(workersOutsideList, "GameDataManager.workersOutsideList", men);
    std::erase(machineStoreList, nullptr);
    for (const auto& cell : machineStoreList) {
        if (!cell->machineState || cell->machineState->typeOfMachine == MachineDescription::TypeOfMachine::None)
            continue;
        if (machines.First(*cell->machineState)) continue;
        DebugQuor::LogWarning(fmt::format("GameDataManager.machineStoreList: {0} stands in a workshop or another "
                                          "cell; the cell is emptied",
                                          cell->machineState->SceneObjectId()));
        cell->SetEmpty();
    }
    Seen orders;
    KeepFirst(orderActiveList, "GameDataManager.orderActiveList", orders);
    Seen taken;
    for (const auto& order : orderActiveList) LinkOrderMachines(*order, placed, taken);
    // A machine naming a running order that does not list it is free.
    for (const auto& machine : placed) {
        if (!machine->HasOrder()) continue;
        const auto order = std::ranges::find_if(orderActiveList, [&](const auto& o) { return o->OrderId() == machine->OrderId(); });
        if (order == orderActiveList.end() || std::ranges::find((*order)->machineList, machine) != (*order)->machineList.end())
            continue;
        DebugQuor::LogWarning(fmt::format("MachineState.orderId: {0} names {1}, which does not list it; freed",
                                          machine->SceneObjectId(), machine->OrderId()));
        machine->SetOrderId("");
    }
}

void GameDataManager::CancelOrdersThatCannotRun() {
    // A copy: a cancelled order leaves the list.
    const auto orders = orderActiveList;
    for (const auto& order : orders) {
        const bool known = order->OrderDescription() != nullptr;
        if (known && !order->MachineList().empty()) continue;
        DebugQuor::LogWarning(fmt::format("OrderActiveState: {0} {1}; cancelled, its machines and staff freed",
                                          order->OrderId(),
                                          known ? "has no machines" : "makes the unknown product " + order->itemId));
        order->SetStatus(OrderActiveState::Status::Cancelled, false, false);
        std::erase(orderActiveList, order);
    }
}

void GameDataManager::BoundTickedRecords() {
    const auto always = [](const SceneObjectState&) { return true; };
    BoundLastTicks(orderActiveList, "OrderActiveState", saveDateTime, always);
    // Only a workshop under construction is ticked.
    BoundLastTicks(workshopList, "WorkshopState", saveDateTime,
                   [](const WorkshopState& workshop) { return !workshop.isConstructed; });
    if (researchDataManager) {
        BoundLastTicks(researchDataManager->machineResearchList, "MachineResearchState", saveDateTime, always);
        BoundLastTicks(researchDataManager->productResearchList, "ProductResearchState", saveDateTime, always);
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
    const auto repair = [&](const std::vector<std::shared_ptr<ManState>>& staff) {
        for (const auto& man : staff)
            if (man && man->CountOrders() > 0) man->ValidateOrders(activeOrderIds);
    };
    for (const auto& workshop : workshopList) {
        if (!workshop) continue;
        for (const auto& machine : workshop->machinesInsideList)
            if (machine && machine->HasOrder() && !runs(machine->OrderId())) machine->SetOrderId("");
        repair(workshop->workersInsideList);
    }
    // A man on his way out still names his orders: one that no longer runs would show him working.
    repair(workersOutsideList);
}
