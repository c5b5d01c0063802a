// The staff counts the panels, the graphs and the hints ask for, and the upkeep: the one-time repair of engineers'
// counts and the names after a language change.
#include <fmt/format.h>

#include <exception>
#include <map>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/ManState.h"

namespace {

// Every machine of every workshop, in workshop order.
template <class F>
void ForEachMachine(F&& visit) {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return;
    for (const auto& workshop : gameData->workshopList) {
        if (!workshop) continue;
        for (const auto& machine : workshop->machinesInsideList)
            if (machine) visit(*workshop, *machine);
    }
}

// The level the machine's model asks of its staff; the machine's own copy when the model is gone.
std::int32_t RequiredLevel(MachineState& machine) {
    const auto model = machine.MachineDescription();
    return model ? model->workersLvl : machine.workersLvl;
}

}  // namespace

std::int32_t HRManager::CalcAllEmpl(bool byType, ManType manType) {
    std::int32_t count = 0;
    for (const auto& man : GetEmpsList())
        if (byType ? man->manType == manType : man->manType != ManType::Repairer) ++count;
    return count;
}

std::int32_t HRManager::CalcAllEmpl4EmplPanel() { return static_cast<std::int32_t>(GetEmpsList().size()); }

std::int32_t HRManager::CalcNeedWorkers() {
    std::int32_t count = 0;
    ForEachMachine([&](const WorkshopState&, MachineState& machine) {
        const auto model = machine.MachineDescription();
        if (!model || !model->isRobot) ++count;
    });
    return count;
}

std::int32_t HRManager::CalcNeedEngineers() {
    std::map<const WorkshopState*, std::vector<std::int32_t>> levelsByWorkshop;
    ForEachMachine([&](const WorkshopState& workshop, MachineState& machine) {
        levelsByWorkshop[&workshop].push_back(RequiredLevel(machine));
    });
    std::int32_t need = 0;
    for (const auto& [workshop, levels] : levelsByWorkshop) need += NeedEngineersRule(levels);
    return need;
}

std::int32_t HRManager::NeedEngineersRule(const std::vector<std::int32_t>& machineLevels) {
    std::map<std::int32_t, std::int32_t> machinesByLevel;
    for (const std::int32_t level : machineLevels) ++machinesByLevel[level];
    std::int32_t need = 0;
    // The machines the part-filled engineer of the last level serves, those he took from below included.
    std::int32_t carry = 0;
    for (const auto& [level, machines] : machinesByLevel) {
        const std::int32_t leftover = machines % ENGINEER_MACHINE_SERVICE;
        need += (machines + ENGINEER_MACHINE_SERVICE - 1) / ENGINEER_MACHINE_SERVICE;
        if (carry > 0 && leftover > 0 && leftover + carry <= ENGINEER_MACHINE_SERVICE) {
            --need;
            carry += leftover;
        } else {
            carry = leftover;
        }
    }
    return need;
}

void HRManager::ValidateAndFixMaintainedMachineCount() {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || gameData->checkMCnt) return;
        for (const auto& engineer : GetEmpsList(ManType::Engineer, ANY_EMPL_LEVEL)) {
            std::int32_t count = 0;
            ForEachMachine([&](const WorkshopState&, MachineState& machine) {
                if (machine.engineerId == engineer->sceneObjectId) ++count;
            });
            engineer->maintainedMachineCount = count;
        }
        gameData->checkMCnt = true;
    } catch (const std::exception& error) {
        // A failed repair tries again at the next start.
        DebugQuor::LogWarning(fmt::format("HRManager.ValidateAndFixMaintainedMachineCount() | {0}", error.what()));
    }
}

void HRManager::TranslateEmplNames() {
    try {
        for (const auto& man : GetEmpsList()) man->TranslateName();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.TranslateEmplNames() | {0}", error.what()));
    }
}
