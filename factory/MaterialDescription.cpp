/*
 * Builds a material's entry from its type alone: the enum table gives the item id, the type gives
 * the label, and a press on the shop button ends in BuyMethod, which refuses.
 */
#include "factory/MaterialDescription.h"

#include <fmt/format.h>

#include "core/lang/DurationExtensions.h"
#include "core/utils/DebugQuor.h"
#include "engine/view/UIButton.h"

// A value the table lacks gives its number as text, so 25 becomes "25".
std::string MaterialDescription::TypeName(MaterialType type) {
    for (const auto& entry : MaterialTypeEntries)
        if (entry.value == type) return std::string(entry.name);
    return std::to_string(static_cast<std::int32_t>(type));
}

MaterialDescription::MaterialDescription(MaterialType type) : ItemDescription(TypeName(type)), materialType(type) {
    tileTxtLbl = DurationExtensions::ToDescriptionLabel(type);
    TranslateTileTxt();
    playerLvl = MATERIAL_PLAYER_LVL;
}

bool MaterialDescription::BuyMethod(Currency currency) {
    // MaterialManager::BuyMaterialDialog fills a store its caller keeps, and the game keeps none.
    DebugQuor::LogWarning(fmt::format("MaterialDescription.BuyMethod() | no material store for {0} in {1}", itemId,
                                      static_cast<std::int32_t>(currency)));
    return false;
}

void MaterialDescription::AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                                     Currency currency) {
    (void)shopTileIniter;
    // Held weakly, so a button that outlives the entry does nothing. The entry must already be
    // owned by a shared_ptr, or the press finds nothing to lock.
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    button.OnClick().AddListener([self, currency] {
        if (const auto entry = self.lock()) entry->BuyMethod(currency);
    });
}

void MaterialDescription::ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) {
    (void)allowBigScreen;
    // The caller's allowBigScreen is dropped; the base gets true either way.
    ItemDescription::ShowMainEngineerMessage(visibleBuyButtons, true);
}
