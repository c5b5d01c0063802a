/*
 * Fills a title's entry from the manager's table: the name goes to the base class, the label is
 * set before it is translated, then the badge is fetched.
 */
#include "economy/PlayerStatusDescription.h"

#include "engine/object/Prefabs.h"
#include "ui/UIIconRepository.h"

PlayerStatusDescription::PlayerStatusDescription(StatusType type)
    : ItemDescription(std::string(PlayerStatusManager::StatusName(type))), statusType(type) {
    tileTxtLbl = std::string(PlayerStatusManager::DisplayLabel(type));
    TranslateTileTxt();
    SetIconSprite(UIIconRepository::PlayerStatusIcon(type));
}

engine::GameObject* PlayerStatusDescription::GetTilePrefab(ItemPrefabType /*prefabType*/) {
    return engine::Prefabs::Template(TILE_TEMPLATE);
}
