/*
 * Reads facts about the factory from the saved game for the lessons to test. Without a saved game
 * the answers are false, zero or nullptr, and empty list entries are passed over, so a caller has
 * to test only the answer.
 */
#include "story/StoryStateEduFacts.h"

#include "core/save/GameDataManager.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "engine/object/GameObject.h"
#include "factory/MachineController.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"

namespace StoryStateEduFacts {

bool AnyRunningOrderIs(std::string_view number) {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return false;
    for (const auto& order : gameData->orderActiveList) {
        const auto product = order ? order->OrderDescription() : nullptr;
        if (product && product->IsOrderId(number)) return true;
    }
    return false;
}

std::int32_t RunningOrderCount() {
    const GameDataManager* gameData = GameDataManager::Instance();
    std::int32_t count = 0;
    if (gameData)
        for (const auto& order : gameData->orderActiveList) count += order ? 1 : 0;
    return count;
}

// List order decides: with an empty entry ahead of two machines, the second entry is returned. An
// id that finds no workshop gives nullptr.
std::shared_ptr<MachineState> FirstMachine() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return nullptr;
    const std::shared_ptr<WorkshopState> workshop = WorkshopState::Find(gameData->curWorkshopId);
    if (!workshop) return nullptr;
    for (const auto& machine : workshop->machinesInsideList)
        if (machine) return machine;
    return nullptr;
}

// Looks at the first machine alone. If it has no scene object, or the object has no controller,
// later machines are not tried.
MachineController* FirstMachineController() {
    const std::shared_ptr<MachineState> machine = FirstMachine();
    engine::GameObject* object = machine ? machine->GetGameObject(false) : nullptr;
    return object ? object->GetComponent<MachineController>() : nullptr;
}

}  // namespace StoryStateEduFacts
