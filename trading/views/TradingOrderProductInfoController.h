#pragma once
// One line of an order card: the product's icon and its tools' icons, the pack first except on the subproduct.
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/widgets/UiImage.h"
#include "trading/rules/TradingItem.h"

class TradingOrderProductInfoController : public engine::Behaviour {
public:
    void Init(const TradingItemProductWithTools& line);

    engine::Handle<engine::UiImage> productIconImage;
    engine::Handle<engine::GameObject> toolsListView;
    engine::Handle<engine::GameObject> toolIconPrefab;
    std::shared_ptr<::TradingItemProduct> tradingItemProduct;

private:
    void AddToolIcon(const TradingItemTool& tool);
};
