/*
 * Fetches staff by type and level from the staff service, each SortList replacing the tab's
 * entries with a new result.
 */
#include "ui/lists/WindowTileListScrollWorkerList.h"

#include "personnel/HRManager.h"
#include "personnel/ManState.h"

std::vector<std::shared_ptr<ManState>> WindowTileListScrollWorkerList::StateList(std::int32_t manLevel) {
    return HRManager::GetEmpsList(ManType::Worker, manLevel);
}

std::vector<std::shared_ptr<ManState>> WindowTileListScrollEngineerList::StateList(std::int32_t manLevel) {
    return HRManager::GetEmpsList(ManType::Engineer, manLevel);
}

std::vector<std::shared_ptr<ManState>> WindowTileListScrollRepairerList::StateList() {
    // Repairers are not split by level, so -1 asks for all of them.
    return HRManager::GetEmpsList(ManType::Repairer, -1);
}

// The level is read at each refill, so changing manLevel takes effect at the next SortList.
void WindowTileListScrollWorkerList::SortList() { InitFromList(StateList(manLevel)); }

void WindowTileListScrollEngineerList::SortList() { InitFromList(StateList(manLevel)); }

void WindowTileListScrollRepairerList::SortList() { InitFromList(StateList()); }
