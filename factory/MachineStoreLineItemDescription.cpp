/*
 * Gives the warehouse row its tile prefab from UIManager, or nullptr while no UIManager exists.
 */
#include "factory/MachineStoreLineItemDescription.h"

#include "windows/UIManager.h"

engine::GameObject* MachineStoreLineItemDescription::GetTilePrefab(ItemPrefabType prefabType) {
    (void)prefabType;
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabWindowTileMachineStoreLine.Get() : nullptr;
}
