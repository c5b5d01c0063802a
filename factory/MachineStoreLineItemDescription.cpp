#include "factory/MachineStoreLineItemDescription.h"

engine::GameObject* MachineStoreLineItemDescription::GetTilePrefab(ItemPrefabType prefabType) {
    (void)prefabType;
    // UNWIRED: UIManager.prefabWindowTileMachineStoreLine (the warehouse row tile, for every kind)
    return nullptr;
}
