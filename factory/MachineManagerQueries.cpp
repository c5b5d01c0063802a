// The repair tick over every workshop, and the queries over all machines of the factory.
#include <fmt/format.h>

#include <exception>
#include <functional>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/MachineLinks.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/MachineStoreCellState.h"
#include "factory/WorkshopState.h"
#include "personnel/ManState.h"

namespace {

using MachineAction = std::function<void(const std::shared_ptr<MachineState>&)>;

// Every machine of every workshop, in list order.
void ForEachWorkshopMachine(const MachineAction& action) {
    // Without a saved game the action is never called, which gives the queries below their empty
    // answers: an empty list, a count of 0, nullptr.
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return;
    for (const auto& workshop : gameData->workshopList) {
        if (!workshop) continue;
        // The live list is walked, so an action must not add or remove machines in it; that would
        // invalidate the loop. Code that has to do so can work on the copy from GetMachineList().
        for (const auto& machine : workshop->machinesInsideList)
            if (machine) action(machine);
    }
}

// The records of the warehouse cells that hold a machine.
void ForEachStoredMachine(const MachineAction& action) {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return;
    for (const auto& cell : gameData->machineStoreList)
        if (cell && !cell->IsBlank() && cell->machineState) action(cell->machineState);
}

// IsRepaired() here tells that a repair has been started, not that it is finished: it counts only
// together with a breakdown or full wear that still lasts.
bool UnderRepair(const MachineState& machine) {
    return machine.IsRepaired() && (machine.IsBroken() || machine.IsFullDegradation());
}

}  // namespace

void MachineManager::UpdateRepairedMachines() {
    ForEachWorkshopMachine([](const std::shared_ptr<MachineState>& machine) {
        if (!UnderRepair(*machine)) return;
        // A repair without its repairer is still ticked, but with false, so the machine's own
        // method decides what a tick without him does.
        const bool incValue = machine->GetEmplState(ManType::Repairer) != nullptr;
        // A machine that is both broken and fully worn advances only its repair on this tick. The
        // restore time gets its turn once the breakdown is over.
        if (machine->IsBroken())
            machine->IncRepairTime(incValue);
        else
            machine->IncRestoreTime(incValue);
    });
    // A repairer stays until the tick after his machine runs again.
    ForEachWorkshopMachine([](const std::shared_ptr<MachineState>& machine) {
        if (machine->IsBroken() || machine->IsFullDegradation() || machine->repairerId.empty()) return;
        if (const auto repairer = machine->GetEmplState(ManType::Repairer)) repairer->SetFree(false, false, false);
    });
}

void MachineManager::RecalcRepairedTime() {
    ForEachWorkshopMachine([](const std::shared_ptr<MachineState>& machine) {
        // The try sits inside the action, so one failing machine is logged and the rest are still
        // recalculated. Around the whole walk it would end at the first failure.
        try {
            if (machine->IsRepaired() && machine->IsBroken()) machine->RecalcRepairedDateTime();
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("MachineManager.RecalcRepairedTime() | {0}", error.what()));
        }
    });
}

void MachineManager::RecalcRestoredTime() {
    ForEachWorkshopMachine([](const std::shared_ptr<MachineState>& machine) {
        try {
            // Breakdown is not excluded here, so a machine both broken and fully worn is handled
            // by this pass and by RecalcRepairedTime(), unlike in the tick.
            if (machine->IsRepaired() && machine->IsFullDegradation()) machine->RecalcRestoredDateTime();
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("MachineManager.RecalcRestoredTime() | {0}", error.what()));
        }
    });
}

void MachineManager::DoAutoRepairMachine(const std::shared_ptr<ManState>& manState) {
    try {
        // The link is weak: if the machine has ceased to exist since the player was sent to hire,
        // lock() gives null and the new man is not put to work here.
        const auto machine = machineStateRepair.lock();
        if (!machine || machine->IsRepaired()) return;
        // Wear alone leads to an overhaul, while a breakdown leads to a repair even when the
        // machine is fully worn too. The link is cleared after the call, so an exception leaves it
        // in place.
        if (machine->IsFullDegradation() && !machine->IsBroken()) {
            machine->RestoreMachine(false, MachineState::NOT_ENOUGH_REPAIRER_MESSAGE, false, manState);
            machineStateRepair.reset();
        } else if (machine->IsBroken()) {
            machine->RepairMachine(false, MachineState::NOT_ENOUGH_REPAIRER_MESSAGE, false, true, manState);
            machineStateRepair.reset();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.DoAutoRepairMachine() | {0}", error.what()));
    }
}

// The result is a separate list that shares ownership of the records, so a caller may sell or
// store machines while going through it.
std::vector<std::shared_ptr<MachineState>> MachineManager::GetMachineList(bool withStored) {
    std::vector<std::shared_ptr<MachineState>> list;
    const MachineAction add = [&](const std::shared_ptr<MachineState>& machine) { list.push_back(machine); };
    ForEachWorkshopMachine(add);
    if (withStored) ForEachStoredMachine(add);
    return list;
}

// Answered from the kept index, so it is right only as long as every change of membership calls
// MachineLinks::Changed().
std::vector<std::shared_ptr<MachineState>> MachineManager::GetMachineList4ManState(const ManState& manState) {
    return MachineLinks::MachinesOf(manState);
}

// Stored machines count as well: two in workshops and one in the warehouse give 3. HasMachine() is
// therefore true for a model that stands only in the warehouse.
std::int32_t MachineManager::CountMachines(MachineDescription::TypeOfMachine typeOfMachine) {
    std::int32_t count = 0;
    const MachineAction counted = [&](const std::shared_ptr<MachineState>& machine) {
        if (machine->typeOfMachine == typeOfMachine) ++count;
    };
    ForEachWorkshopMachine(counted);
    ForEachStoredMachine(counted);
    return count;
}

// Passes true explicitly, since GetMachineList() without an argument leaves the warehouse out.
std::int32_t MachineManager::CountMachines() { return static_cast<std::int32_t>(GetMachineList(true).size()); }

bool MachineManager::HasMachine(MachineDescription::TypeOfMachine typeOfMachine) {
    return CountMachines(typeOfMachine) > 0;
}

std::shared_ptr<MachineState> MachineManager::FindMachine(std::string_view machineId) {
    std::shared_ptr<MachineState> found;
    const MachineAction match = [&](const std::shared_ptr<MachineState>& machine) {
        // The walk cannot be stopped early, so the test of found keeps the first match and later
        // ones are ignored.
        if (!found && machine->SceneObjectId() == machineId) found = machine;
    };
    ForEachWorkshopMachine(match);
    ForEachStoredMachine(match);
    return found;
}

float MachineManager::CalcMachineImprovementAvg(MachineImprovementDescription::ImprovementType improvementType) {
    const auto machines = GetMachineList();
    // Without this the division by the list's size would be 0 / 0, which is not a number.
    if (machines.empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& machine : machines)
        if (machine) sum += static_cast<float>(machine->ImprovementLvl(improvementType));
    // With a top level of 5, machines at levels 5, 2 and 2 sum to 9, and 9 / 5 / 3 gives 0.6.
    return sum / static_cast<float>(MachineImprovementDescription::MAX_IMPROVE_LVL) /
           static_cast<float>(machines.size());
}

float MachineManager::CalcMachineImprovementAvgPerformance() {
    return CalcMachineImprovementAvg(MachineImprovementDescription::ImprovementType::Performance);
}

float MachineManager::CalcMachineImprovementAvgReliability() {
    return CalcMachineImprovementAvg(MachineImprovementDescription::ImprovementType::Reliability);
}

float MachineManager::CalcMachineImprovementAvgDurability() {
    return CalcMachineImprovementAvg(MachineImprovementDescription::ImprovementType::Durability);
}

// Each machine weighs the same whatever its lifetime: wear of 10 out of 100 and 300 out of 400
// gives (0.1 + 0.75) / 2 = 0.425, not 310 / 500.
float MachineManager::CalcMachineDegradationAvg() {
    const auto machines = GetMachineList();
    if (machines.empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& machine : machines)
        if (machine) sum += machine->DegradationPartOfOne();
    return sum / static_cast<float>(machines.size());
}
