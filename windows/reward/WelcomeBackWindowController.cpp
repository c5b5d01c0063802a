/*
 * Runs one welcome-back bonus from opening to payment. Open stores the currency and amount and
 * starts the roulette, which keeps changing currentFactor. The doubling button halts it and asks
 * for an advert, whose result comes back through RewardAdvert and either multiplies rewardValue or
 * restarts the roulette. Continue closes the window, starts the flight after a multiplied bonus
 * and pays through RewardUser if the roulette stands still. Meanwhile a timer rechecks whether an
 * advert is ready.
 */
#include "windows/reward/WelcomeBackWindowController.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/tick/QuorTimer.h"
#include "core/tick/TimerController.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/advert/AdvertManager.h"
#include "windows/UIManager.h"
#include "windows/reward/RewardFlight.h"
#include "windows/reward/WelcomeBackRoulette.h"

WelcomeBackWindowController* WelcomeBackWindowController::Instance() {
    return SceneService<WelcomeBackWindowController>::Find();
}

void WelcomeBackWindowController::Open(Currency currency, std::int32_t reward) {
    try {
        // Done before anything is shown, so an exception further down still leaves the bonus
        // consumed.
        GameDataManager::SetWelcomeBonusDT(currency);
        rewardCurrency = currency;
        rewardValue = reward;
        if (engine::Text* text = textReward.Get()) text->SetText(std::to_string(reward));
        if (engine::UIButton* button = buttonDouble.Get()) button->GetGameObject().SetActive(true);
        if (engine::Text* text = textContinue.Get()) text->SetText(LangManager::Translate(CONTINUE_LABEL));
        if (WelcomeBackRoulette* roulette = rouletteAnimator.Get()) roulette->SetEnabled(true);
        showRewardAnimation = false;
        // RUB, Gold and Rb are 0, 1 and 2 here. An index past the arrays would hide all the icons
        // and leave the text's colour as it was.
        const auto index = static_cast<std::size_t>(currency);
        for (std::size_t i = 0; i < currencyIcons.size(); ++i)
            if (engine::GameObject* icon = currencyIcons[i].Get()) icon->SetActive(i == index);
        if (engine::Text* text = textReward.Get(); text && index < currencyColors.size())
            text->SetColor(currencyColors[index]);
        // Has to precede SetButtonDoubleState, which gives up at once while the window is inactive
        // and would then start no recheck.
        ShowWindow(0);
        SetButtonDoubleState();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WelcomeBackWindowController.Open() | {0}", error.what()));
    }
}

void WelcomeBackWindowController::SetFactor(std::int32_t factor) {
    currentFactor = factor;
    if (engine::Text* text = textDouble.Get()) text->SetText(fmt::format("x{0}", factor));
}

bool WelcomeBackWindowController::RouletteSpins() const {
    const WelcomeBackRoulette* roulette = rouletteAnimator.Get();
    return roulette && roulette->Enabled();
}

// Enables the doubling button or shows the preloader, by whether an advert is ready. While none
// is, it subscribes itself again after STATE_RECHECK_SEC; once one is ready, or the window is
// inactive, the chain ends. The old timer is disposed first, so at most one is pending.
void WelcomeBackWindowController::SetButtonDoubleState() {
    if (stateTimer_) stateTimer_->Dispose();
    stateTimer_.reset();
    if (!GetGameObject().ActiveInHierarchy()) return;
    const bool ready = AdvertManager::Instance().AdvertIsReady(true);
    if (engine::UIButton* button = buttonDouble.Get()) button->SetInteractable(ready);
    if (engine::GameObject* preloader = advertPreloader.Get()) preloader->SetActive(!ready);
    if (ready) return;
    stateTimer_ = TimerController::Timer(engine::TimeSpan::FromSeconds(STATE_RECHECK_SEC))
                      ->Subscribe([handle = engine::Handle(this)] {
                          if (WelcomeBackWindowController* live = handle.Get()) live->SetButtonDoubleState();
                      });
}

void WelcomeBackWindowController::ButtonDoubleClick() {
    try {
        // Stopped before the advert is requested, so the factor the player saw is the one
        // DoubleReward uses.
        if (WelcomeBackRoulette* roulette = rouletteAnimator.Get()) roulette->SetEnabled(false);
        // The handle covers a window destroyed before the advert ends; the result is then ignored.
        AdvertManager::Instance().ShowRewardedAdvert(
            [handle = engine::Handle(this)](ShowResult result) {
                if (WelcomeBackWindowController* live = handle.Get()) live->RewardAdvert(result);
            },
            true);
        // No advert came: the roulette goes on.
        if (!AdvertManager::Instance().currentRewartAction && !AdvertManager::Instance().currentRewartActionUnityAds &&
            rewardValue > 0 && !showRewardAnimation)
            if (WelcomeBackRoulette* roulette = rouletteAnimator.Get()) roulette->SetEnabled(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WelcomeBackWindowController.ButtonDoubleClick() | {0}", error.what()));
    }
}

// A result other than Finished leaves the amount alone and sets the roulette going for another
// try.
void WelcomeBackWindowController::RewardAdvert(ShowResult result) {
    if (result == ShowResult::Finished) {
        DoubleReward();
        return;
    }
    if (WelcomeBackRoulette* roulette = rouletteAnimator.Get()) roulette->SetEnabled(true);
}

void WelcomeBackWindowController::DoubleReward() {
    // With 50 stopped at x3 this gives 150; at x1 the amount stays, yet the button is still hidden
    // and the flight still enabled.
    rewardValue *= currentFactor;
    if (engine::Text* text = textReward.Get()) text->SetText(std::to_string(rewardValue));
    if (engine::UIButton* button = buttonDouble.Get()) button->GetGameObject().SetActive(false);
    if (engine::Text* text = textContinue.Get()) text->SetText(LangManager::Translate(DOUBLED_CONTINUE_LABEL));
    showRewardAnimation = true;
}

void WelcomeBackWindowController::ButtonContinueClick() {
    try {
        if (stateTimer_) stateTimer_->Dispose();
        stateTimer_.reset();
        // The amount's text outlives both the closing and the payment, as RewardUser clears only
        // the number, so the flight can still copy it.
        CloseWindow();
        if (showRewardAnimation)
            if (const engine::Text* amount = textReward.Get())
                RewardFlight::Fly(*amount, UIManager::GetRewardAnimationTypeByCurrency(rewardCurrency), 1.0f);
        // While the roulette spins nothing is paid.
        if (!RouletteSpins()) RewardUser();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WelcomeBackWindowController.ButtonContinueClick() | {0}", error.what()));
    }
}

// Pays rewardValue in one transaction and then zeroes it, so a second click on continue finds
// nothing to pay.
void WelcomeBackWindowController::RewardUser() {
    if (rewardValue <= 0) return;
    GameDataManager* gameData = GameDataManager::Instance();
    if (gameData && gameData->playerState)
        gameData->playerState->CommitBuyTrans(TRANS_ID, rewardCurrency, rewardValue, 0, true, false, true);
    rewardValue = 0;
}
