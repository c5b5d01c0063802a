#include "economy/PlayerStatusDescription.h"

#include "ui/UIIconRepository.h"

PlayerStatusDescription::PlayerStatusDescription(StatusType type)
    : ItemDescription(std::string(PlayerStatusManager::StatusName(type))), statusType(type) {
    tileTxtLbl = std::string(PlayerStatusManager::DisplayLabel(type));
    TranslateTileTxt();
    SetIconSprite(UIIconRepository::PlayerStatusIcon(type));
}
