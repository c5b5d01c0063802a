#pragma once
// One row of six products in the product list window. Rows are made afresh whenever the list fills and are never
// saved, so they stay out of the all-items catalogue.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "factory/ItemDescription.h"

class ProductListLineItemDescription final : public ItemDescription {
public:
    static constexpr std::string_view ITEM_NAME = "ProductListLine_";
    static constexpr std::int32_t PRODUCTS_IN_LINE = 6;

    // Row `lineNum`, counted from 1, with six empty slots.
    explicit ProductListLineItemDescription(std::int32_t lineNum);

    std::int32_t LineNum() const { return lineNum; }
    // Slots outside 0..5 are ignored.
    void SetOrderDescription(std::int32_t slot, std::shared_ptr<OrderDescription> product);
    // nullptr for an empty slot or one outside 0..5.
    std::shared_ptr<OrderDescription> GetOrderDescription(std::int32_t slot) const;

    // In slot order.
    std::string ResourcesPath() const override { return {}; }
    // A row is nothing to buy.
    bool BuyMethod(Currency currency) override;
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    void Add2AllItemRepository() override {}
    // The product row tile, for every kind.
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;

    std::int32_t lineNum = 0;
    std::array<std::shared_ptr<OrderDescription>, PRODUCTS_IN_LINE> orderDescriptions;
};
