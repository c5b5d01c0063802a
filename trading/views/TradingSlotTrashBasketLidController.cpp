/*
 * Hides the lid while the list of views above the basket has entries and shows it again once the
 * list is empty. Both calls also drop handles that have gone empty, so a view that no longer
 * exists stops counting at the next call.
 */
#include "trading/views/TradingSlotTrashBasketLidController.h"

#include <algorithm>

#include "core/utils/SceneService.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingItemView.h"

TradingSlotTrashBasketLidController* TradingSlotTrashBasketLidController::Instance() {
    return SceneService<TradingSlotTrashBasketLidController>::Find();
}

void TradingSlotTrashBasketLidController::AddAboveObject(TradingItemView& view) {
    if (TradingEdu::IsActive()) return;
    std::erase_if(tradingItemViewsAbove, [](const auto& kept) { return !kept; });
    // A view reported twice is kept once.
    if (std::none_of(tradingItemViewsAbove.begin(), tradingItemViewsAbove.end(),
                     [&](const auto& kept) { return kept.Get() == &view; }))
        tradingItemViewsAbove.emplace_back(&view);
    if (engine::GameObject* lid = lidSprite.Get()) lid->SetActive(false);
}

void TradingSlotTrashBasketLidController::RemoveAboveObject(TradingItemView& view) {
    if (TradingEdu::IsActive()) return;
    std::erase_if(tradingItemViewsAbove, [&](const auto& kept) { return !kept || kept.Get() == &view; });
    // With two views above, removing one leaves the other listed and the lid stays hidden.
    if (tradingItemViewsAbove.empty())
        if (engine::GameObject* lid = lidSprite.Get()) lid->SetActive(true);
}

bool TradingSlotTrashBasketLidController::IsLidShown() const {
    const engine::GameObject* lid = lidSprite.Get();
    return lid && lid->ActiveSelf();
}
