/*
 * Registers each saved factory type with the registry the caller passes in, and keeps no state of
 * its own. A type is named only as a template argument, so a new saved class needs both its header
 * above and its own line in the function.
 */
#include "factory/FactorySavedClasses.h"

#include "factory/FactoryStatsManager.h"
#include "factory/ItemResearchState.h"
#include "factory/MachineState.h"
#include "factory/MachineStoreCellState.h"
#include "factory/MachineStopReason.h"
#include "factory/MachineResearchState.h"
#include "factory/MaterialStoreCellState.h"
#include "factory/ProductResearchState.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/ResearchDataManager.h"
#include "factory/SceneObjectState.h"
#include "factory/StoreCellState.h"
#include "factory/WorkshopState.h"
#include "factory/WorkshopTileState.h"

void RegisterFactorySavedClasses(engine::serial::Registry& registry) {
    registry.Register<SceneObjectState>();
    // Registered ahead of MachineStoreCellState and MaterialStoreCellState, which are both handed
    // out as StoreCellState pointers.
    registry.Register<StoreCellState>();
    registry.Register<ItemResearchState>();
    registry.Register<ProductResearchState>();
    registry.Register<MachineResearchState>();
    registry.Register<ResearchDataManager>();
    registry.Register<MachineStopReason>();
    registry.Register<MachineState>();
    registry.Register<MachineStoreCellState>();
    registry.Register<MaterialStoreCellState>();
    registry.Register<ProductStoreDataManager>();
    registry.Register<FactoryStatsManager>();
    registry.Register<WorkshopTileState>();
    registry.Register<WorkshopState>();
}
