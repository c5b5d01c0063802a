// Bringing an employee to a machine: he joins the machine's workshop when he stood outside, walks to his place at
// it, and the machine records him.
#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderSelectMode.h"
#include "factory/MachineLinks.h"
#include "factory/MachineState.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/ManController.h"
#include "personnel/ManState.h"

namespace {

bool Holds(const std::vector<std::shared_ptr<ManState>>& list, const ManState& man) {
    return std::ranges::any_of(list, [&](const std::shared_ptr<ManState>& held) {
        return held && held->sceneObjectId == man.sceneObjectId;
    });
}

void EraseById(std::vector<std::shared_ptr<ManState>>& list, const ManState& man) {
    std::erase_if(list, [&](const std::shared_ptr<ManState>& held) {
        return held && held->sceneObjectId == man.sceneObjectId;
    });
}

// His figure comes in at the entrance and walks to his target.
void WalkIn(const std::shared_ptr<ManState>& man) {
    if (const auto& workshop = Singleton::Instance().workshop) workshop->SpawnMan(man, true);
}

// He comes into the workshop from outside, or walks to his new place inside; only a man the player chose moves
// between workshops.
void BringToMachine(const std::shared_ptr<ManState>& manState, engine::Vector2 target, WorkshopState& workshopState,
                    bool selectManMode, GameDataManager& gameData) {
    ManState& man = *manState;
    const auto& current = Singleton::Instance().workshopState;
    const bool isCurrent = &workshopState == current.get();
    if (Holds(gameData.workersOutsideList, man)) {
        man.targetIsoPos = target;
        if (isCurrent)
            WalkIn(manState);
        else
            man.curIsoPos = target;
        workshopState.workersInsideList.push_back(manState);
        EraseById(gameData.workersOutsideList, man);
        MachineLinks::Changed();
        return;
    }
    // A running machine selection moves him within the shown workshop as selectManMode does.
    if ((!selectManMode && !OrderSelectMode::Instance().IsRunned()) || !current) return;
    if (isCurrent && Holds(current->workersInsideList, man)) {
        if ((man.targetIsoPos - target).SqrMagnitude() < 1e-10f) return;
        man.targetIsoPos = target;
        if (ManController* figure = man.GetController<ManController>(false)) figure->SetPath({target}, false);
    } else if (selectManMode && !Holds(current->workersInsideList, man)) {
        if (const auto from = HRManager::FindWorkshopByManState(man)) EraseById(from->workersInsideList, man);
        current->workersInsideList.push_back(manState);
        MachineLinks::Changed();
        man.targetIsoPos = target;
        WalkIn(manState);
    }
}

}  // namespace

void HRManager::AttachMan2Machine(const std::shared_ptr<ManState>& manState, MachineController* machineController,
                                  const std::shared_ptr<MachineState>& machineState,
                                  std::shared_ptr<WorkshopState> workshopState, bool selectManMode) {
    (void)machineController;
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!workshopState) workshopState = Singleton::Instance().workshopState;
        if (!manState || !machineState || !gameData) return;
        ManState& man = *manState;
        // Without any workshop he is only linked.
        if (workshopState)
            BringToMachine(manState, machineState->GetEmplPos(man.manType), *workshopState, selectManMode, *gameData);
        if (man.manType == ManType::Engineer) ++man.maintainedMachineCount;
        if (machineState->HasOrder()) {
            man.SetLastOrderId(machineState->OrderId(), false, nullptr);
            machineState->DelStopReason(&man, MachineStatus::EmplLeave, true);
        }
        machineState->AttachMan(man);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.AttachMan2Machine() | {0}", error.what()));
    }
}
