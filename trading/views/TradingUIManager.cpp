/*
 * Chooses the tablet or the phone layout by the screen's proportions and sends each value to the
 * layout on show. SetView switches the views, and Active reads the choice back from the objects
 * themselves, so no separate flag can disagree with them. Setters for coins, bonus and hearts also
 * pulse their icon.
 */
#include "trading/views/TradingUIManager.h"

#include "core/utils/NumberText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiScreen.h"

void TradingUIManager::SetView() {
    const engine::PixelSize screen = engine::UiScreen::Size();
    // The height test avoids a division by zero and gives such a screen the phone layout. For
    // example, 1024 by 768 is 1.33, a tablet, and 1920 by 1080 is 1.78, a phone.
    const bool isTablet = screen.height > 0 && IsTabletScreen(static_cast<float>(screen.width),
                                                              static_cast<float>(screen.height));
    if (engine::GameObject* view = tablet.view.Get()) view->SetActive(isTablet);
    if (engine::GameObject* view = phone.view.Get()) view->SetActive(!isTablet);
}

TradingUIManager::Layout* TradingUIManager::Active() {
    for (Layout* layout : {&tablet, &phone})
        if (engine::GameObject* view = layout->view.Get(); view && view->ActiveSelf()) return layout;
    return nullptr;
}

void TradingUIManager::SetRewardValue(std::int32_t reward) {
    Layout* layout = Active();
    if (!layout) return;
    if (engine::Text* text = layout->textReward.Get()) text->SetText(NumberText::Int2Str(reward, true));
    if (engine::GameObject* icon = layout->rewardIcon.Get()) Pulsating(*icon);
}

void TradingUIManager::SetBonusValue(std::int32_t bonus) {
    Layout* layout = Active();
    if (!layout) return;
    if (engine::Text* text = layout->textBonus.Get()) text->SetText("x" + std::to_string(bonus));
    if (engine::GameObject* icon = layout->bonusIcon.Get()) Pulsating(*icon);
}

void TradingUIManager::SetBonusProgress(float progress) {
    Layout* layout = Active();
    if (!layout) return;
    if (engine::UiImage* bar = layout->progressBonus.Get()) bar->SetFillAmount(progress);
}

void TradingUIManager::SetHeartValue(std::int32_t heart) {
    Layout* layout = Active();
    if (!layout) return;
    if (engine::Text* text = layout->textHeart.Get()) text->SetText(std::to_string(heart));
    if (engine::GameObject* icon = layout->heartdIcon.Get()) Pulsating(*icon);
}

void TradingUIManager::Pulsating(engine::GameObject& target) {
    // The two steps run one after the other, 0.3 s in all, and end at scale 1 whatever the scale
    // was before.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::ScaleTo(target, {1.33f, 1.3f, 1.3f}, 0.15f))
        .Append(engine::Tweens::ScaleTo(target, {1.0f, 1.0f, 1.0f}, 0.15f));
}

engine::GameObject* TradingUIManager::GetTargetFlyRT() {
    engine::GameObject* tabletView = tablet.view.Get();
    // Unlike Active, this falls back to the phone's icon even when neither view is shown.
    return tabletView && tabletView->ActiveSelf() ? tablet.rewardIcon.Get() : phone.rewardIcon.Get();
}

void TradingUIManager::RewardAnimationFlyTrading(engine::GameObject& object, std::function<void()> onComplete) {
    engine::GameObject* target = GetTargetFlyRT();
    if (!target) {
        // With nowhere to fly the callback runs at once, so a caller waiting for it still goes on.
        if (onComplete) onComplete();
        return;
    }
    engine::Tweens::MoveTo(object, target->GetTransform().Position(), 0.8f).OnComplete(std::move(onComplete));
}
