/*
 * Hands each card of the row the product at its own index; without a line item the cards get null
 * and hide themselves.
 */
#include "windows/tiles/WindowTileIniterProductList.h"

#include <memory>

void WindowTileIniterProductList::Init() {
    WindowTileIniter::Init();
    const auto row = std::dynamic_pointer_cast<ProductListLineItemDescription>(itemDescription);
    for (std::size_t slot = 0; slot < cell.size(); ++slot)
        if (WindowTileIniterProductListCell* card = cell[slot].Get())
            card->InitView(row ? row->GetOrderDescription(static_cast<std::int32_t>(slot)) : nullptr);
}
