/*
 * Ties a button to one product and hands that product to the trading manager on a press. Enable
 * and Disable change the product and the object's visibility together, while Update polls
 * CanStartProduction and passes the answer to the button. StartProduction tests the tutorial, the
 * pause and the product again, since it is public and can be called without a press.
 */
#include "trading/views/TradingStartProductionButtonController.h"

#include "engine/widgets/Button.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItem.h"
#include "trading/views/TradingEdu.h"

void TradingStartProductionButtonController::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->OnClick().AddListener([this] { StartProduction(); });
}

void TradingStartProductionButtonController::Enable(std::shared_ptr<TradingItemProduct> bound) {
    product = std::move(bound);
    // A null product leaves the former icon, and CanStartProduction then keeps the button not
    // interactable.
    if (engine::UiImage* icon = productIcon.Get(); icon && product) icon->SetSprite(product->GetIconSprite());
    GetGameObject().SetActive(true);
}

void TradingStartProductionButtonController::Disable() {
    product.reset();
    GetGameObject().SetActive(false);
}

void TradingStartProductionButtonController::Update() {
    auto* button = GetComponent<engine::Button>();
    const bool can = CanStartProduction();
    if (button && button->IsInteractable() != can) button->SetInteractable(can);
}

bool TradingStartProductionButtonController::CanStartProduction() const {
    const TradingGameManager* manager = TradingGameManager::Instance();
    return TradingEdu::CanStartProduction() && product && manager && manager->GetFreeMachineSlot();
}

void TradingStartProductionButtonController::StartProduction() {
    if (!TradingEdu::CanStartProduction() || TradingGameManager::Pause || !product) return;
    if (TradingGameManager* manager = TradingGameManager::Instance()) manager->StartProductionProduct(product);
}
