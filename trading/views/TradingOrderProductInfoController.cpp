/*
 * Fills one line of an order card with the product's icon and a row of tool icons. Icons are
 * appended without clearing earlier ones, so Init is meant to run once on each line view.
 */
#include "trading/views/TradingOrderProductInfoController.h"

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"
#include "trading/rules/TradingGameManager.h"

void TradingOrderProductInfoController::Init(const TradingItemProductWithTools& line) {
    tradingItemProduct = line.tradingItemProduct;
    if (!tradingItemProduct) return;
    if (engine::UiImage* icon = productIconImage.Get()) icon->SetSprite(tradingItemProduct->GetIconSprite());
    TradingGameManager* manager = TradingGameManager::Instance();
    if (!manager) return;
    // The pack comes from the manager and not from the line's own tool types: an ordinary product
    // with two tools shows three icons, the subproduct with two shows two.
    if (tradingItemProduct->ProductType() != ProductEnum::Suproducts)
        if (auto pack = manager->TradingItemToolPack()) AddToolIcon(*pack);
    for (TradingToolType type : line.toolTypes) {
        if (auto tool = manager->GetTradingItemTool(type)) {
            AddToolIcon(*tool);
        } else {
            // An unknown tool is logged and skipped, and the remaining tools still get their
            // icons.
            DebugQuor::LogError(fmt::format(
                "TradingOrderProductInfoController.CreateToolsView() Error: Tool {0} not found", static_cast<int>(type)));
        }
    }
}

void TradingOrderProductInfoController::AddToolIcon(const TradingItemTool& tool) {
    TradingGameManager* manager = TradingGameManager::Instance();
    engine::GameObject* iconTemplate = toolIconPrefab.Get();
    if (!manager || !iconTemplate) return;
    engine::GameObject* icon = manager->InstantiateUIObject(*iconTemplate);
    if (!icon) return;
    // Switched on explicitly, so the copy shows even when its template is kept inactive.
    icon->SetActive(true);
    if (auto* image = icon->GetComponent<engine::UiImage>()) image->SetSprite(tool.GetIconSprite());
    icon->SetParent(toolsListView.Get(), /*worldPositionStays=*/false);
}
