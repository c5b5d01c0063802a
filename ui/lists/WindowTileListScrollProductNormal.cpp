/*
 * Turns the catalogue's filtered products into numbered rows for the list tab. Both list kinds
 * share this path and differ in the filter their SortList passes.
 */
#include "ui/lists/WindowTileListScrollProductNormal.h"

#include <cstddef>

#include "economy/OrderDescription.h"

std::vector<std::shared_ptr<ProductListLineItemDescription>> WindowTileListScrollProductNormal::GetProductLineList(
    OrderItemRepository::OrderFilter filter) {
    const OrderItemRepository* products = OrderItemRepository::Instance();
    return products ? LinesOf(products->GetProductList(filter))
                    : std::vector<std::shared_ptr<ProductListLineItemDescription>>{};
}

std::vector<std::shared_ptr<ProductListLineItemDescription>> WindowTileListScrollProductNormal::LinesOf(
    const OrderItemRepository::OrderList& products) {
    std::vector<std::shared_ptr<ProductListLineItemDescription>> lines;
    // The row count rounds up: eight products in rows of six give two rows, the second with four
    // empty slots, and no products give no rows.
    const auto rows = RowsOf(products, ProductListLineItemDescription::PRODUCTS_IN_LINE);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        // Row items are numbered from 1, their slots from 0.
        auto line = ItemDescription::Create<ProductListLineItemDescription>(static_cast<std::int32_t>(n + 1));
        for (std::size_t slot = 0; slot < rows[n].size(); ++slot)
            line->SetOrderDescription(static_cast<std::int32_t>(slot), rows[n][slot]);
        lines.push_back(std::move(line));
    }
    return lines;
}
