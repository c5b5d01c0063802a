#pragma once
// The finished-order panel: the product, its defective share, the profit in RUB and gold and the experience of a
// finished order. Nothing opens it; it shows the OrderDoneState it is handed.
#include <memory>

#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "ui/MEMessageContentController.h"

class OrderDoneState;

class MEMessageDoneOrderController final : public MEMessageContentController {
public:
    engine::Handle<engine::Text> productNameText;
    engine::Handle<engine::Text> defectText;
    engine::Handle<engine::Text> profitRubText;
    engine::Handle<engine::Text> profitGoldText;
    engine::Handle<engine::Text> expUpText;
    std::shared_ptr<OrderDoneState> orderDoneState;

    // Logged and shown empty without a finished order.
    void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                  const std::shared_ptr<SceneObjectState>& sceneObjectState) override;
};
