/*
 * Clears the process-wide state of seven factory classes by calling each one's ResetStatics;
 * references taken earlier from AllItemsRepository::Instance or CamController::Instance are
 * invalid afterwards.
 */
#include "factory/FactoryState.h"

#include "factory/AllItemsRepository.h"
#include "factory/CamController.h"
#include "factory/EnlargerDescription.h"
#include "factory/ItemRepository.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"

void ResetFactoryState() {
    AllItemsRepository::ResetStatics();
    CamController::ResetStatics();
    EnlargerDescriptionMachine::ResetStatics();
    ItemRepository::ResetStatics();
    MachineImproveHelper::ResetStatics();
    MachineManager::ResetStatics();
    MachineState::ResetStatics();
}
