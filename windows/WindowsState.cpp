/*
 * Calls ResetStatics on six window and tile classes in turn. A class that gains static state of
 * its own has to be added here, or its values will outlive the reset.
 */
#include "windows/WindowsState.h"

#include "windows/NewLevelInfoController.h"
#include "windows/UIManager.h"
#include "windows/machine/WindowMachineStateController.h"
#include "windows/reward/MEMessageEveryDayRewardController.h"
#include "windows/tiles/WindowTileIniterMachineStoreList.h"
#include "windows/tiles/WindowTileIniterNotifCenterMessage.h"

void ResetWindowsState() {
    UIManager::ResetStatics();
    NewLevelInfoController::ResetStatics();
    WindowMachineStateController::ResetStatics();
    MEMessageEveryDayRewardController::ResetStatics();
    WindowTileIniterMachineStoreList::ResetStatics();
    WindowTileIniterNotifCenterMessage::ResetStatics();
}
