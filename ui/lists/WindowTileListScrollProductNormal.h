#pragma once
// The product list kinds: the products of a filter in rows of six, in catalogue order; the special offers are the
// same rows over the other filter.
#include <memory>
#include <vector>

#include "economy/OrderItemRepository.h"
#include "factory/ProductListLineItemDescription.h"
#include "ui/lists/WindowTileListScroll.h"

class WindowTileListScrollProductNormal : public WindowTileListScroll {
public:
    // No rows without a product catalogue.
    static std::vector<std::shared_ptr<ProductListLineItemDescription>> GetProductLineList(
        OrderItemRepository::OrderFilter filter);
    // Rows of the given products.
    static std::vector<std::shared_ptr<ProductListLineItemDescription>> LinesOf(
        const OrderItemRepository::OrderList& products);
    void SortList() override { InitFromList(GetProductLineList(OrderItemRepository::OrderFilter::Normal)); }
};

class WindowTileListScrollProductSpecOffer final : public WindowTileListScrollProductNormal {
public:
    void SortList() override { InitFromList(GetProductLineList(OrderItemRepository::OrderFilter::SpecOffer)); }
};
