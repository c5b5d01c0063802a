// Staff for machines: a worker unless the model is a robot, and an engineer, who serves up to three machines.
#include <fmt/format.h>

#include <exception>
#include <functional>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "factory/MachineController.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/ManState.h"
#include "windows/hud/InfoPanelController.h"

namespace {

using ManList = std::vector<std::shared_ptr<ManState>>;
using Rule = std::function<bool(const ManState&)>;

// The first of the list, in list order, that fits and passes the rule.
std::shared_ptr<ManState> FirstOf(const ManList& list, const Rule& fits, const Rule& rule) {
    // Null entries are skipped, and the rule is asked only about a man who already fits, so a rule
    // can leave role and level out of account.
    for (const auto& man : list)
        if (man && fits(*man) && rule(*man)) return man;
    return nullptr;
}

bool Any(const ManState&) { return true; }
// Used for a first pass over the people outside; when it finds nobody, a second pass with Any
// accepts the rest.
bool Walking(const ManState& man) { return man.inTransit; }
bool MayBeTaken(const ManState& man) { return man.Available4Order(); }
// Two machines or fewer, so that he may take one more.
bool HasRoom(const ManState& man) { return man.maintainedMachineCount <= ManState::MAX_ENGINEER_MACHINES - 1; }

}  // namespace

// The workshop is the current one, and people already in transit are preferred.
void MachineManager::FindEmpls4Machine(MachineController& machineController, std::int32_t emplLvl, bool reattach) {
    FindEmpls(machineController.MachineState(), Singleton::Instance().workshopState, emplLvl, reattach, true);
}

// The workshop is the caller's choice and need not be the current one. There is no first pass for
// people in transit, so those outside are taken in plain list order.
void MachineManager::FindEmpls4MachineByStates(const std::shared_ptr<MachineState>& machineState,
                                               const std::shared_ptr<WorkshopState>& workshopState,
                                               std::int32_t emplLvl, bool reattach) {
    FindEmpls(machineState, workshopState, emplLvl, reattach, false);
}

// Fills the worker's and the engineer's post, each only if it is empty; a man already attached is
// never replaced here, so callers that want someone better must free the post first. The people
// outside are searched without touching anyone's work, while people inside are pulled from their
// posts only when reattach is set and nobody else fits.
void MachineManager::FindEmpls(const std::shared_ptr<MachineState>& machineState,
                               const std::shared_ptr<WorkshopState>& workshopState, std::int32_t emplLvl,
                               bool reattach, bool preferWalking) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!machineState || !workshopState || !gameData) return;
        const bool current = workshopState == Singleton::Instance().workshopState;
        // The current workshop is named by leaving it out.
        const std::shared_ptr<WorkshopState> attachTo = current ? nullptr : workshopState;
        // The role is captured by value because the returned rule outlives this call; the rest
        // refers to locals of FindEmpls, which live as long as the rules do. The stricter level
        // wins: with workersLvl 2 and emplLvl 3 a man of level 2 is refused, while with
        // DEFAULT_NEED_EMPL_LVL he is accepted.
        const auto fitsRole = [&](ManType role) {
            return [&, role](const ManState& man) {
                return man.manType == role && man.lvl >= machineState->workersLvl &&
                       (emplLvl == DEFAULT_NEED_EMPL_LVL || man.lvl >= emplLvl);
            };
        };
        const auto model = machineState->MachineDescription();
        // A machine whose model is not found is treated as one that needs a worker.
        if (machineState->workerId.empty() && !(model && model->isRobot)) {
            const Rule fits = fitsRole(ManType::Worker);
            std::shared_ptr<ManState> worker =
                preferWalking ? FirstOf(gameData->workersOutsideList, fits, Walking) : nullptr;
            if (!worker) worker = FirstOf(gameData->workersOutsideList, fits, Any);
            if (!worker && reattach) {
                worker = FirstOf(workshopState->workersInsideList, fits, MayBeTaken);
                // He is freed before he is attached, so that the release concerns his old post and
                // not the one he is about to get.
                if (worker) worker->SetFree(false, false, false);
            }
            if (worker) HRManager::AttachMan2Machine(worker, nullptr, machineState, attachTo, false);
        }
        if (machineState->engineerId.empty()) {
            const Rule fits = fitsRole(ManType::Engineer);
            // Unlike a worker, an engineer inside is tried first and is not freed: with two
            // machines he takes this one as his third and keeps the others.
            std::shared_ptr<ManState> engineer = FirstOf(workshopState->workersInsideList, fits, HasRoom);
            if (!engineer && preferWalking) engineer = FirstOf(gameData->workersOutsideList, fits, Walking);
            if (!engineer) engineer = FirstOf(gameData->workersOutsideList, fits, Any);
            if (!engineer && reattach) {
                // The engineers inside who fit have no room left at this point, so one of them has
                // to give up his machines to take this one.
                engineer = FirstOf(workshopState->workersInsideList, fits, MayBeTaken);
                if (engineer) engineer->SetFree(false, true, false);
            }
            if (engineer) HRManager::AttachMan2Machine(engineer, nullptr, machineState, attachTo, false);
        }
        if (InfoPanelController* panel = InfoPanelController::Instance()) panel->InitEmplInfoPanel();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.FindEmpls4Machine() | {0}", error.what()));
    }
}

// Offers the people waiting outside to the machines of the current workshop. With nobody outside
// it returns at once, so it does not reshuffle the staff inside on its own.
void MachineManager::FindEmpls4FreeMachines() {
    GameDataManager* gameData = GameDataManager::Instance();
    const auto workshopState = Singleton::Instance().workshopState;
    if (!gameData || !workshopState || gameData->workersOutsideList.empty()) return;
    // A copy: attaching may change the list's neighbours, never the list itself.
    const auto machines = workshopState->machinesInsideList;
    for (const auto& machine : machines) {
        // The try block is inside the loop so that a failure at one machine does not keep the next
        // ones from being staffed.
        try {
            if (!machine) continue;
            // Without an order the machine asks for no more than its own workersLvl and takes
            // nobody from other posts; an order with a known product raises the demand to the
            // product's level and allows reattaching.
            std::int32_t emplLvl = DEFAULT_NEED_EMPL_LVL;
            bool reattach = false;
            if (const auto order = machine->OrderLink()) {
                if (const auto product = order->OrderDescription()) {
                    emplLvl = product->NeedEmplsLvl();
                    reattach = true;
                }
            }
            FindEmpls(machine, workshopState, emplLvl, reattach, true);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("MachineManager.FindEmpls4FreeMachines() ошибка внутри цикла | {0}",
                                            error.what()));
        }
    }
}
