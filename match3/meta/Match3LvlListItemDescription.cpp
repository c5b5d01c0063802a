/*
 * Takes the level list's row tile from the UI hub, whatever prefab type is asked.
 */
#include "match3/meta/Match3LvlListItemDescription.h"

#include "windows/UIManager.h"

engine::GameObject* Match3LvlListItemDescription::GetTilePrefab(ItemPrefabType prefabType) {
    (void)prefabType;
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabMatch3LvlList.Get() : nullptr;
}
