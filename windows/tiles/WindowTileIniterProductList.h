#pragma once
// A row of the products window: up to six product cards.
#include <array>

#include "engine/object/Handle.h"
#include "factory/ProductListLineItemDescription.h"
#include "ui/WindowTileIniter.h"
#include "windows/tiles/WindowTileIniterProductListCell.h"

class WindowTileIniterProductList final : public WindowTileIniter {
public:
    std::array<engine::Handle<WindowTileIniterProductListCell>, ProductListLineItemDescription::PRODUCTS_IN_LINE> cell;

    void Init() override;
};
