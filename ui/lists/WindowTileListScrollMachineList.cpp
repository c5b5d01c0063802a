/*
 * Refills the tab from the machine manager on each SortList.
 */
#include "ui/lists/WindowTileListScrollMachineList.h"

#include "factory/MachineManager.h"
#include "factory/MachineState.h"

void WindowTileListScrollMachineList::SortList() { InitFromList(MachineManager::GetMachineList(true)); }
