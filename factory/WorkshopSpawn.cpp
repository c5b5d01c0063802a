// Workshop: the scene objects of the shown workshop's machines and staff.
#include <fmt/format.h>

#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/assets/BundleAssetManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/MachineController.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/Workshop.h"
#include "factory/WorkshopAnimator.h"
#include "factory/WorkshopState.h"
#include "personnel/ManController.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"

namespace {

// Compares the squared distance, so points closer than 0.00001 count as equal and rounding in
// stored floats does no harm.
bool SamePos(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

// The copy of the template named by prefabId, bound to the state; nullptr (logged) when either is missing.
engine::GameObject* InstantiateBound(const std::string& prefabId, std::shared_ptr<SceneObjectState> state) {
    // The manager is needed as well as the template, because it makes the copy; both are checked
    // before the state is moved into the call.
    BundleAssetManager* assets = BundleAssetManager::Instance();
    GameManager* manager = GameManager::Instance();
    engine::GameObject* prefab = assets ? assets->GetPrefab(prefabId) : nullptr;
    if (!prefab || !manager) {
        DebugQuor::LogError(fmt::format("Workshop | no scene template {0}", prefabId));
        return nullptr;
    }
    return manager->InstantiateSceneObject(*prefab, std::move(state));
}

}  // namespace

// Fills the scene from the current workshopState: machines first, then staff, and the matching of
// staff to free machines last, when both are in place. Each item has its own try block, so one bad
// record is logged and the rest still appear.
void Workshop::Init() {
    const auto workshopState = Singleton::Instance().workshopState;
    if (!workshopState) return;
    for (const auto& machine : workshopState->machinesInsideList) {
        try {
            if (!machine) continue;
            // A non-zero posBeforeMove marks a move that was never completed. With (4, 7) stored
            // there, the machine returns to (4, 7), the mark is cleared, and its tiles are
            // calculated again for the restored place before it is spawned.
            if (!SamePos(machine->posBeforeMove, {})) {
                machine->curIsoPos = machine->posBeforeMove;
                machine->posBeforeMove = {};
                machine->CalcMachineTiles();
            }
            if (auto model = machine->MachineDescription())
                SpawnMachine(std::move(model), machine);
            else
                DebugQuor::LogError(fmt::format("В хранилице объектов не найден станок <{0}>", machine->ItemId()));
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("Workshop.Init() machine | {0}", error.what()));
        }
    }
    for (const auto& man : workshopState->workersInsideList) {
        try {
            if (!man) continue;
            // Clearing the flag makes SpawnMan build a new figure instead of looking for an
            // existing one, and the false below puts it straight on its target.
            man->inTransit = false;
            SpawnMan(man, false);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("Workshop.Init() employee | {0}", error.what()));
        }
    }
    // Runs even when some of the spawns above failed.
    MachineManager::FindEmpls4FreeMachines();
}

// Returns nullptr when an argument is missing, the template cannot be copied, the copy has no
// MachineController, or something throws. Callers that use the result must check it.
MachineController* Workshop::SpawnMachine(std::shared_ptr<MachineDescription> machineDescription,
                                          std::shared_ptr<MachineState> machineState) {
    try {
        if (!machineDescription || !machineState) return nullptr;
        engine::GameObject* object = InstantiateBound(machineDescription->PrefabId(), machineState);
        auto* controller = object ? object->GetComponent<MachineController>() : nullptr;
        if (!controller) return nullptr;
        // The description is moved only now, because its PrefabId was needed for the copy above.
        controller->machineDescription = std::move(machineDescription);
        controller->SetPositionIso(machineState->curIsoPos);
        return controller;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Workshop.SpawnMachine() | {0}", error.what()));
        return nullptr;
    }
}

// Ends in one of three ways. A figure in transit with a live scene object keeps that object and
// gets a path; a new figure with inSpawnPos false stands on its target at once; a new figure with
// inSpawnPos true starts at the spawn point and walks to the target.
void Workshop::SpawnMan(std::shared_ptr<ManState> manState, bool inSpawnPos) {
    try {
        if (!manState) return;
        if (manState->SceneObjectId().empty()) {
            DebugQuor::LogError("Невозможно создать рабочего без идентификатора <Workshop.SpawnMan()>");
            return;
        }
        // Only a man in transit may reuse his scene object. If it no longer exists, the flag is
        // dropped below and he is treated as a new arrival.
        engine::GameObject* object = manState->inTransit ? manState->GetGameObject(false) : nullptr;
        if (!object) {
            manState->inTransit = false;
            if (SamePos(manState->curIsoPos, ManController::SpawnPos()))
                if (WorkshopAnimator* animator = WorkshopAnimator::Instance()) animator->HideDoors();
            const auto model = manState->ManDescription();
            if (!model) {
                DebugQuor::LogError(fmt::format("Workshop.SpawnMan() | no entry {0}", manState->ItemId()));
                return;
            }
            object = InstantiateBound(model->PrefabId(), manState);
        }
        auto* view = object ? object->GetComponent<ManController>() : nullptr;
        if (!view) return;
        const engine::Vector2 target = manState->targetIsoPos;
        // Still set only if the existing object was found, since the branch that makes a new one
        // clears it.
        if (manState->inTransit) {
            view->SetPath(GetPath(target, target), false);
            return;
        }
        // The state's position is written along with the view's, so the record no longer holds the
        // place where the man stood before.
        if (!inSpawnPos) {
            manState->curIsoPos = target;
            view->SetPositionIso(target);
            return;
        }
        // The spawn point is asked of the figure itself, so this can only follow its creation. The
        // route is worked out before the figure is placed.
        const engine::Vector2 spawn = view->GetSpawnPos();
        const auto route = GetPath(spawn, target);
        view->SetPositionIso(spawn);
        // With the target on the spawn point there is nothing to walk, so no path is set.
        if (!SamePos(spawn, target)) view->SetPath(route, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Workshop.SpawnMan() | {0}", error.what()));
    }
}
