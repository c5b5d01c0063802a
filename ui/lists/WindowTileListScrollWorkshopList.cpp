/*
 * Hands out a copy of the saved list whose shared pointers still refer to the same workshops.
 */
#include "ui/lists/WindowTileListScrollWorkshopList.h"

#include "core/save/GameDataManager.h"

std::vector<std::shared_ptr<WorkshopState>> WindowTileListScrollWorkshopList::StateList() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->workshopList : std::vector<std::shared_ptr<WorkshopState>>{};
}
