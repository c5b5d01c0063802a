/*
 * Fills the tile of one running order and keeps it moving. Init reads the order from the tile's
 * state, sets the texts, the bar and the tile's height, and binds the buttons; Update then
 * refreshes the bar, its sprites and the time left. Both give up early when the state is not an
 * OrderActiveState, so such a tile keeps its buttons unbound.
 */
#include "windows/tiles/WindowTileIniterOrderListActive.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "economy/OrderManager.h"
#include "engine/ui/RectTransform.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/TileViews.h"

using TileViews::SetShown;
using TileViews::SetText;

namespace {

// The sprite is compared first, so a repeated call with the same one changes nothing; an empty
// handle is skipped.
void SetSprite(const engine::Handle<engine::UiImage>& image, const std::string& sprite) {
    if (engine::UiImage* live = image.Get(); live && live->Sprite() != sprite) live->SetSprite(sprite);
}

}  // namespace

void WindowTileIniterOrderListActive::Init() {
    try {
        WindowTileIniter::Init();
        orderDescription = std::dynamic_pointer_cast<::OrderDescription>(itemDescription);
        orderActiveState = std::dynamic_pointer_cast<OrderActiveState>(sceneObjectState);
        if (!orderActiveState) return;
        engine::Text* description = orderDescriptionText.Get();
        SetText(description, orderDescription ? orderDescription->description : std::string());
        if (engine::UiImage* full = progressbarImageFull.Get())
            full->SetFillAmount(orderActiveState->ProgressPartOfOne());
        if (description && !UIManager::IsBigScreen()) description->SetFontSize(TEXT_SIZE_BIG_SCREEN);
        // A description of more lines makes the tile as tall as it.
        engine::RectTransform* tile = RectTransformGO();
        auto* text = description ? description->GetComponent<engine::RectTransform>() : nullptr;
        // The tile only grows: at a height of 40 with text that needs 55, tile and text both
        // become 55.1 high, while text that fits leaves them alone. The font size has to be set
        // before this, since the preferred height depends on it. Axis 1 is the vertical one.
        if (tile && text && tile->Rect().height < description->PreferredHeight()) {
            const float height = description->PreferredHeight() + 0.1f;
            tile->SetSizeWithCurrentAnchors(1, height);
            text->SetSizeWithCurrentAnchors(1, height);
        }
        const std::shared_ptr<OrderActiveState> order = orderActiveState;
        if (engine::UIButton* info = infoOrderButton.Get()) {
            // Clearing first leaves one handler however often Init runs. The handler holds its own
            // shared pointer, so it keeps the order alive and needs nothing from the tile.
            info->OnClick().RemoveAllListeners();
            info->OnClick().AddListener([order] {
                if (WindowOrdersInfoController* window = WindowOrdersInfoController::Instance())
                    window->ShowOrderInfoWindowActive(order, true);
            });
        }
        if (engine::UIButton* cancel = cancelOrderButton.Get()) {
            cancel->OnClick().RemoveAllListeners();
            cancel->OnClick().AddListener([order] { OrderManager::Instance().CancelOrderDialog(order); });
        }
        // A running order's speed-up does nothing in this game: its button stays hidden.
        SetShown(speedUpOrderButton, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterOrderListActive.Init() | {0}", error.what()));
    }
}

void WindowTileIniterOrderListActive::Update() {
    if (!orderActiveState || !InScreenV()) return;
    if (engine::UiImage* full = progressbarImageFull.Get()) full->SetFillAmount(orderActiveState->ProgressPartOfOne());
    const OrderActiveState::Status status = orderActiveState->CurStatus();
    // lastStatus starts as Process, so the sprites are first set when the order is seen in some
    // other status, and after that only on a change.
    if (status != lastStatus) {
        const bool process = status == OrderActiveState::Status::Process;
        SetSprite(progressbarImageFull, process ? progressFullGreenSprite : progressFullRedSprite);
        SetSprite(progressbarImageBlank, process ? progressBlankGreenSprite : progressBlankRedSprite);
        lastStatus = status;
    }
    SetText(leftTimeText, orderActiveState->TimeLeftStrWithNoDays());
}
