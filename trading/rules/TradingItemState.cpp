/*
 * Builds a piece's state and view together and runs its clock. The state must already be held by a
 * shared_ptr when the view is made, because the view is bound through shared_from_this.
 */
#include "trading/rules/TradingItemState.h"

#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemStateProduct.h"

std::shared_ptr<TradingItemState> TradingItemState::Construct(std::shared_ptr<::TradingItem> tradingItem,
                                                              ITradingItemSlot* slot) {
    if (!tradingItem) return nullptr;
    std::shared_ptr<TradingItemState> state = tradingItem->CreateNewState();
    if (state) state->CreateViewObject(slot);
    return state;
}

// Subclasses stop their clock through NeedUpdateStateTime, so UpdateStateTime overrides need not
// check it again.
void TradingItemState::Update(double deltaTime) {
    if (NeedUpdateStateTime()) UpdateStateTime(deltaTime);
}

void TradingItemState::UpdateStateTime(double deltaTime) { stateTime += StateTimeFactor() * deltaTime; }

ITradingItemView* TradingItemState::CreateViewObject(ITradingItemSlot* slot) {
    engine::GameObject* prefab = tradingItem_ ? tradingItem_->PrefabView() : nullptr;
    TradingGameManager* manager = TradingGameManager::Instance();
    if (!prefab || !manager) return TradingItemView();
    engine::GameObject* copy = manager->InstantiateUIObject(*prefab);
    if (!copy) return TradingItemView();
    copy->SetParent(manager->mainCanvasRoot.Get(), /*worldPositionStays=*/false);
    ITradingItemView* view = copy->GetComponent<ITradingItemView>();
    if (!view) return nullptr;
    // Stored before binding, so that code run by BindState or InitView already finds the view
    // through TradingItemView. The drop into the slot comes last, with the view ready.
    view_ = view;
    view->BindState(shared_from_this());
    view->InitView();
    if (slot) slot->DropObject(*view, /*force=*/true);
    return view;
}

bool TradingItemStateToolPack::CanToolBeApplied(const TradingItemStateProduct& product) const {
    return product.CanToolBeAppliedPack();
}
