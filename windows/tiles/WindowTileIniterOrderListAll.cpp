/*
 * Fills the tile of one product on offer and marks whether its machines, staff and materials are
 * at hand. Init sets the texts, the marks and the button to the orders window. The marks can be
 * redone alone, for one tile through UpdateStateAvailable or for all tiles at once through the
 * static method, without repeating Init.
 */
#include "windows/tiles/WindowTileIniterOrderListAll.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "engine/object/ObjectFind.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/TileViews.h"

using TileViews::SetShown;
using TileViews::SetText;

void WindowTileIniterOrderListAll::Init() {
    try {
        WindowTileIniter::Init();
        orderDescription = std::dynamic_pointer_cast<::OrderDescription>(itemDescription);
        // An item that is not an OrderDescription casts to null. The tile then stays as it was
        // built, and later mark updates skip it too.
        if (!orderDescription) return;
        SetText(orderDescriptionText, orderDescription->description);
        SetText(profitText, UIManager::BuildProfitOrderTextMultiColor(*orderDescription, PROFIT_DELIMITER, false));
        UpdateStateAvailable();
        if (!UIManager::IsBigScreen()) {
            if (engine::Text* name = custNameText.Get()) name->SetFontSize(TEXT_SIZE_BIG_SCREEN);
            if (engine::Text* description = orderDescriptionText.Get()) description->SetFontSize(TEXT_SIZE_BIG_SCREEN);
        }
        if (engine::UIButton* get = getOrderButton.Get()) {
            get->OnClick().RemoveAllListeners();
            // The product is captured by value, so the button opens the window for this product
            // even if the tile's own field changes later.
            get->OnClick().AddListener([product = orderDescription] {
                if (WindowOrdersInfoController* window = WindowOrdersInfoController::Instance())
                    window->ShowOrderInfoWindowAll(product, true);
            });
        }
        // This game keeps no stop list of products: both its buttons would do nothing, so neither shows.
        SetShown(orderToStopListButton, false);
        SetShown(orderToWhiteListButton, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterOrderListAll.Init() | {0}", error.what()));
    }
}

void WindowTileIniterOrderListAll::UpdateStateAvailable() {
    if (!orderDescription) return;
    // One rule serves all three marks: the valid sprite when the need is met, the invalid one
    // otherwise, set only if it differs from the one showing.
    const auto mark = [this](const engine::Handle<engine::UiImage>& icon, bool available) {
        if (engine::UiImage* live = icon.Get()) {
            const std::string& sprite = available ? validIcon : invalidIcon;
            if (live->Sprite() != sprite) live->SetSprite(sprite);
        }
    };
    mark(validMachineIcon, orderDescription->MachinesIsAivailable());
    mark(validEmplIcon, orderDescription->EmplsIsAivailable());
    mark(validMaterialIcon, orderDescription->MaterialsIsAivailable());
}

void WindowTileIniterOrderListAll::UpdateStateAvailableAllActive() {
    try {
        // Tiles without a product return at once, so the loop needs no check of its own. An
        // exception ends the loop, and the tiles after it keep their old marks until the next
        // call.
        for (WindowTileIniterOrderListAll* tile : engine::FindObjectsOfType<WindowTileIniterOrderListAll>(true))
            tile->UpdateStateAvailable();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterOrderListAll.UpdateStateAvailableAllActive() | {0}",
                                        error.what()));
    }
}
