/*
 * Builds an order card's lines from its state, redraws its timer on each update and plays the card
 * in and out. The line views sit in a map keyed by the address of the order's own line objects, so
 * a finished line is found by identity. Both endings shrink the card first and destroy it once the
 * tween is over.
 */
#include "trading/views/TradingItemViewOrder.h"

#include "engine/tween/Tweens.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/views/TradingItemSlotViews.h"
#include "trading/views/TradingOrderProductInfoController.h"
#include "trading/views/TradingSoundManager.h"

// The state has to be bound before this runs, since without an order the card gets no lines.
void TradingItemViewOrder::Start() {
    auto* order = dynamic_cast<TradingItemStateOrder*>(state.get());
    TradingGameManager* manager = TradingGameManager::Instance();
    engine::GameObject* lineTemplate = productInfoPrefab.Get();
    if (!order || !manager || !lineTemplate) return;
    for (const TradingOrderLine& line : order->ProductList()) {
        engine::GameObject* made = manager->InstantiateUIObject(*lineTemplate);
        if (!made) continue;
        if (auto* info = made->GetComponent<TradingOrderProductInfoController>()) info->Init(*line);
        made->SetParent(productListObject.Get(), /*worldPositionStays=*/false);
        // An equal line held in another object would not find this view; SetProductDone needs the
        // very same one.
        productIconViewDict[line.get()] = made;
    }
}

void TradingItemViewOrder::Update() {
    // The flag is read after the base update, so an order that fails during it is not redrawn.
    TradingItemView::Update();
    if (!stopUpdate) RedrawTimer();
}

void TradingItemViewOrder::RedrawTimer() {
    auto* order = dynamic_cast<TradingItemStateOrder*>(state.get());
    if (!order) return;
    const float percent = order->GetTimerValuePercent();
    if (engine::UiImage* bar = timerBarImage.Get()) bar->SetFillAmount(percent);
    // The flag drops at the first crossing: 0.34 does nothing, 0.32 sounds the alarm, and lower
    // values afterwards stay silent.
    if (neetTimerAlarm && percent < TIMER_ALARM_PERCENT) {
        neetTimerAlarm = false;
        TradingSoundManager::Play(TradingSoundManager::SoundType::OrderTimerAlarm);
        if (engine::Animator* alarm = animator.Get()) alarm->SetTrigger(TIMER_ALARM_TRIGGER);
    }
}

void TradingItemViewOrder::ShowAnimation() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // Growth starts from nothing, overshoots to 1.2 in 0.2 seconds and settles at 1 in another
    // 0.1. An inactive card keeps its scale.
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::ScaleTo(GetGameObject(), {1.2f, 1.2f, 1.2f}, 0.2f))
        .Append(engine::Tweens::ScaleTo(GetGameObject(), {1.0f, 1.0f, 1.0f}, 0.1f));
}

void TradingItemViewOrder::HideAnimation(std::function<void()> then) {
    // An inactive card gets no tween, but its callback still runs, at once, so Release is not
    // skipped.
    if (!GetGameObject().ActiveInHierarchy()) {
        if (then) then();
        return;
    }
    engine::Tweens::ScaleTo(GetGameObject(), {0.0f, 0.0f, 0.0f}, 0.2f).OnComplete(std::move(then));
}

void TradingItemViewOrder::SetProductDone(const TradingItemProductWithTools& line) {
    const auto found = productIconViewDict.find(&line);
    if (found == productIconViewDict.end()) return;
    if (engine::GameObject* lineView = found->second.Get())
        if (TradingGameManager* manager = TradingGameManager::Instance()) manager->DestroyUIObject(lineView);
    // With the entry gone, a second call for the same line returns at the lookup.
    productIconViewDict.erase(found);
}

void TradingItemViewOrder::Release() {
    if (TradingGameManager* manager = TradingGameManager::Instance()) manager->DestroyUIObject(&GetGameObject());
}

void TradingItemViewOrder::Complete() {
    // The slot is reached through the card, so the coin is asked for before the card goes.
    if (auto* slot = dynamic_cast<TradingItemSlotViewOrder*>(Slot())) slot->ShowReward();
    HideAnimation([this] { Release(); });
}

void TradingItemViewOrder::DoFailOrder() {
    // Set before the shrinking starts, because the card lives on during the tween and DrivesState
    // must already answer no.
    stopUpdate = true;
    HideAnimation([this] { Release(); });
}
