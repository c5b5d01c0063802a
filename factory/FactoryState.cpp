#include "factory/FactoryState.h"

#include "factory/AllItemsRepository.h"
#include "factory/ItemRepository.h"
#include "factory/MachineState.h"

void ResetFactoryState() {
    AllItemsRepository::ResetStatics();
    ItemRepository::ResetStatics();
    MachineState::ResetStatics();
}
