#include "factory/ProductListLineItemDescription.h"

#include <fmt/format.h>

#include <utility>

#include "economy/OrderDescription.h"
#include "windows/UIManager.h"

ProductListLineItemDescription::ProductListLineItemDescription(std::int32_t lineNum)
    : ItemDescription(fmt::format("{0}{1}", ITEM_NAME, lineNum)), lineNum(lineNum) {}

void ProductListLineItemDescription::SetOrderDescription(std::int32_t slot, std::shared_ptr<OrderDescription> product) {
    if (slot >= 0 && slot < PRODUCTS_IN_LINE) orderDescriptions[static_cast<std::size_t>(slot)] = std::move(product);
}

std::shared_ptr<OrderDescription> ProductListLineItemDescription::GetOrderDescription(std::int32_t slot) const {
    if (slot < 0 || slot >= PRODUCTS_IN_LINE) return nullptr;
    return orderDescriptions[static_cast<std::size_t>(slot)];
}

bool ProductListLineItemDescription::BuyMethod(Currency currency) {
    (void)currency;
    return true;
}

void ProductListLineItemDescription::AddShopTileButtonListeners(engine::UIButton& button,
                                                                WindowTileIniter* shopTileIniter, Currency currency) {
    (void)button, (void)shopTileIniter, (void)currency;
}

engine::GameObject* ProductListLineItemDescription::GetTilePrefab(ItemPrefabType prefabType) {
    (void)prefabType;
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabWindowTileProductListCell.Get() : nullptr;
}
