#pragma once
// One row of six products in the product list window.
#include <cstdint>
#include <memory>
#include <string_view>

#include "factory/ItemLineDescription.h"

inline constexpr std::int32_t ProductsInLine = 6;

class ProductListLineItemDescription final : public ItemLineDescription<OrderDescription, ProductsInLine> {
public:
    static constexpr std::string_view ITEM_NAME = "ProductListLine_";
    static constexpr std::int32_t PRODUCTS_IN_LINE = ProductsInLine;

    explicit ProductListLineItemDescription(std::int32_t lineNum) : ItemLineDescription(ITEM_NAME, lineNum) {}

    void SetOrderDescription(std::int32_t slot, std::shared_ptr<OrderDescription> product) {
        Set(slot, std::move(product));
    }
    std::shared_ptr<OrderDescription> GetOrderDescription(std::int32_t slot) const { return Get(slot); }

    // The product row tile, for every kind.
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
};
