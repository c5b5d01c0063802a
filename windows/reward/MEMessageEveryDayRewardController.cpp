/*
 * Runs the daily reward window from opening to payout. Show draws the day tiles, which record the
 * reached tile and its flight type in the two static fields. ShowAdvert leads through a callback
 * to RewardAdvert, which passes a finished advert on to the reward state. Payment waits for
 * CloseWindow, which then starts the flight from the recorded tile.
 */
#include "windows/reward/MEMessageEveryDayRewardController.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/advert/AdvertManager.h"
#include "economy/advert/AdvertOutcome.h"
#include "economy/reward/EveryDayRewardState.h"
#include "ui/InfoActionDialogController.h"
#include "windows/reward/RewardFlight.h"

MEMessageEveryDayRewardController* MEMessageEveryDayRewardController::Instance() {
    return SceneService<MEMessageEveryDayRewardController>::Find();
}

bool MEMessageEveryDayRewardController::IsActiveStatic() {
    MEMessageEveryDayRewardController* window = Instance();
    return window && window->IsActive();
}

// The static fields outlive any one window, so they need clearing by hand. With the type at None,
// RewardFlight::Fly returns at once.
void MEMessageEveryDayRewardController::ResetStatics() {
    activeTile = {};
    rewardAnimationType = UIManager::RewardAnimationType::None;
}

void MEMessageEveryDayRewardController::Show() {
    try {
        InitView();
        ShowWindow(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageEveryDayRewardController.Show() | {0}", error.what()));
    }
}

void MEMessageEveryDayRewardController::InitView() {
    // Has to precede UpdateTiles, which hands the flag to each tile. Clearing it also allows one
    // doubling per opening.
    advertIsShown = false;
    UpdateTiles();
    RestartAdvertButton();
}

void MEMessageEveryDayRewardController::RestartAdvertButton() {
    if (EveryDayRewardAddButton* button = everyDayRewardAddButton.Get()) button->Restart();
}

void MEMessageEveryDayRewardController::UpdateTiles() {
    const EveryDayRewardState* state = EveryDayRewardState::Current();
    const std::int32_t day = state ? state->RewardDayNum() : 0;
    for (const auto& tile : windowTileIniterEveryDayRewardArray)
        if (WindowTileIniterEveryDayReward* live = tile.Get()) live->UpdateView(day, advertIsShown);
}

void MEMessageEveryDayRewardController::Update() {
    // Only an advert pays the doubling, so it is shown only where adverts can come.
    const bool offered = !advertIsShown && Zorv::Core::CoreUtils::HasInternet() && AdvertProvider::Current();
    // Update runs every frame, so the area is switched only when its state differs.
    if (engine::GameObject* area = rewardAdvertGO.Get())
        if (area->ActiveSelf() != offered) area->SetActive(offered);
}

void MEMessageEveryDayRewardController::ShowAdvert() {
    try {
        AdvertManager& adverts = AdvertManager::Instance();
        // Readiness is asked again at the click, because the button's look can lag behind it by
        // about 0.1 s.
        if (!adverts.AdvertIsReady(true)) return;
        // The advert may end after the window is gone; the handle then turns the callback into a
        // no-op.
        adverts.ShowRewardedAdvert(
            [handle = engine::Handle(this)](ShowResult result) {
                if (MEMessageEveryDayRewardController* live = handle.Get()) live->RewardAdvert(result);
            },
            true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageEveryDayRewardController.ShowAdvert() | {0}", error.what()));
    }
}

void MEMessageEveryDayRewardController::RewardAdvert(ShowResult result) {
    try {
        // An unfinished advert, or a second result within the same opening, changes nothing.
        if (!AdvertOutcome::Finished(result, "MEMessageEveryDayRewardController") || advertIsShown) return;
        EveryDayRewardState* state = EveryDayRewardState::Current();
        if (!state) return;
        state->RewardAdvert();
        // Set after the state has accepted the advert, so a failure there does not use up the
        // doubling, and before UpdateTiles, which draws with it.
        advertIsShown = true;
        UpdateTiles();
        AdvertManager::SetAdvertLastTimeCurrent();
        InfoActionDialogController::ShowMessageStatic(DOUBLED_LABEL);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageEveryDayRewardController.RewardAdvert() | {0}", error.what()));
    }
}

// Pays before flying, so an exception in the payment also skips the flight and goes to the log.
void MEMessageEveryDayRewardController::CloseWindow() {
    try {
        WindowController::CloseWindow();
        if (EveryDayRewardState* state = EveryDayRewardState::Current()) state->PayReward();
        FlyReward();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageEveryDayRewardController.CloseWindow() | {0}", error.what()));
    }
}

void MEMessageEveryDayRewardController::FlyReward() {
    // The flight takes its amount from the text on the tile; with no recorded tile or no text
    // there is no flight.
    const WindowTileIniterEveryDayReward* tile = activeTile.Get();
    if (const engine::Text* amount = tile ? tile->rewardAmountText.Get() : nullptr)
        RewardFlight::Fly(*amount, rewardAnimationType, FLIGHT_SCALE);
}
