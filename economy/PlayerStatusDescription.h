#pragma once
// The catalogue entry of one status title: the title's name as its id, its translated label as its text and its
// badge as its icon. Nothing is bought and it is never listed in the level-up window.
#include <string>
#include <string_view>

#include "economy/PlayerStatusManager.h"
#include "factory/ItemDescription.h"

class PlayerStatusDescription final : public ItemDescription {
public:
    using StatusType = PlayerStatusManager::StatusType;
    static constexpr std::string_view RESOURCES_PATH_MAN_ICONS = "PlayerStatus/";
    // The status window's tile template, for every template kind.
    static constexpr std::string_view TILE_TEMPLATE = "WindowTilePlayerStatus";

    explicit PlayerStatusDescription(StatusType type);

    std::string ResourcesPath() const override { return std::string(RESOURCES_PATH_MAN_ICONS); }
    bool BuyMethod(Currency /*currency*/) override { return true; }
    void AddShopTileButtonListeners(engine::UIButton& /*button*/, WindowTileIniter* /*shopTileIniter*/,
                                    Currency /*currency*/) override {}
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
    bool ScaleIcon() const override { return false; }
    bool ShowInLvlInfoWindow() const override { return false; }

    StatusType statusType;
};
