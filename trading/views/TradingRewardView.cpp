/*
 * Turns a tap on a coin into a single payment. The coin is listed with the manager from Awake
 * until it is destroyed; the tap locks it and starts its flight, and the landing callback pays the
 * amount and removes the coin. The count of collected coins goes up at the tap, not at the
 * landing, and decides when the exit window of a first visit opens.
 */
#include "trading/views/TradingRewardView.h"

#include "core/save/GameDataManager.h"
#include "engine/view/Animator.h"
#include "engine/widgets/Button.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingEduSteps.h"
#include "trading/views/TradingExitWindowController.h"
#include "trading/views/TradingSoundManager.h"
#include "trading/views/TradingUIManager.h"

void TradingRewardView::Awake() {
    if (TradingGameManager* manager = TradingGameManager::Instance()) manager->AddRewardViewToList(*this);
    if (auto* button = GetComponent<engine::Button>()) button->OnClick().AddListener([this] { DoReward(); });
}

void TradingRewardView::OnDestroy() {
    if (TradingGameManager* manager = TradingGameManager::Instance()) manager->RemoveRewardViewFromList(*this);
}

void TradingRewardView::DoReward() {
    // A coin pays once, however often it is tapped on its way.
    if (collected) return;
    // Set before any other work, so a tap during the flight already returns above.
    collected = true;
    if (TradingEdu::IsCurrentStep<TradingEduStep_GetReward>(false)) TradingEdu::Instance()->CurrentEduStep()->SetDone();
    // The tap on the coin must not close the closing message.
    if (TradingEdu::IsCurrentStep<TradingEduStep_YouAreReady>(false)) TradingEdu::Instance()->SetLockTouchOneFrame(true);
    TradingSoundManager::Play(TradingSoundManager::SoundType::GetReward);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(ANIMATION_FLY_TRIGGER);
    TradingGameManager* manager = TradingGameManager::Instance();
    if (!manager) return;
    // The flight dies with the coin, so a coin left when the visit ends pays nothing later.
    auto land = [this] {
        // The manager is looked up again because time may pass between tap and landing. Paying
        // comes before destroying, since the amount is a field of the coin.
        if (TradingGameManager* owner = TradingGameManager::Instance()) {
            owner->DoReward(rewardAmount);
            owner->DestroyUIObject(&GetGameObject());
        }
    };
    // Without a display there is no flight to wait for, so the coin lands at once and its amount
    // still counts.
    if (TradingUIManager* display = manager->uIManager.Get())
        display->RewardAnimationFlyTrading(GetGameObject(), land);
    else
        land();
    manager->IncRewardCollectCounter();
    CheckExitFirstSession();
}

void TradingRewardView::CheckExitFirstSession() {
    TradingGameManager* manager = TradingGameManager::Instance();
    GameDataManager* game = GameDataManager::Instance();
    // Four coins stop here and the fifth passes. The flag set below then turns back each later
    // coin, and it is set even when there is no exit window to show.
    if (!manager || !game || manager->RewardCollectCounter < FIRST_SESSION_EXIT_COINS || game->isTradingFirstSessionDone)
        return;
    game->isTradingFirstSessionDone = true;
    if (TradingExitWindowController* window = TradingExitWindowController::Instance()) window->ShowFromExitButton();
}
