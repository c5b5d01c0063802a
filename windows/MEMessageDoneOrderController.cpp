/*
 * Fills the panel of a finished order by casting the scene object state it is given to
 * OrderDoneState and writing the order's figures into the text fields.
 */
#include "windows/MEMessageDoneOrderController.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "economy/OrderDoneState.h"
#include "windows/tiles/TileViews.h"

void MEMessageDoneOrderController::InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                                            const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    try {
        MEMessageContentController::InitView(item, visibleBuyButtons, sceneObjectState);
        // The cast gives null for a null state or one of another type. The result is stored even
        // then, so the panel does not keep the order shown before.
        orderDoneState = std::dynamic_pointer_cast<OrderDoneState>(sceneObjectState);
        OrderDoneState* order = orderDoneState.get();
        if (!order) DebugQuor::LogWarning("MEMessageDoneOrderController.InitView() | no finished order");
        // An order without a product still shows its defects and profits; only the name and the
        // experience are blank. Empty strings are written on purpose, to clear texts left from an
        // earlier showing.
        const auto product = order ? order->OrderDescription() : nullptr;
        TileViews::SetText(productNameText, product ? product->description : std::string());
        TileViews::SetText(defectText, order ? order->DefectStr() : std::string());
        TileViews::SetText(profitRubText, order ? order->ProfitRubStr() : std::string());
        TileViews::SetText(profitGoldText, order ? order->ProfitGoldStr() : std::string());
        TileViews::SetText(expUpText, product ? product->ExpUpStr() : std::string());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageDoneOrderController.InitView() | {0}", error.what()));
    }
}
