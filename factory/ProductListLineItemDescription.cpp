/*
 * Fetches the shared cell prefab from the UI manager, or nullptr while no manager exists.
 */
#include "factory/ProductListLineItemDescription.h"

#include "windows/UIManager.h"

engine::GameObject* ProductListLineItemDescription::GetTilePrefab(ItemPrefabType prefabType) {
    (void)prefabType;
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabWindowTileProductListCell.Get() : nullptr;
}
