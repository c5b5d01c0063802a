/*
 * Polls whether a rewarded advert can be offered, shows or hides the offer accordingly, and runs
 * the owner's reward when an advert finishes. The owner sets wanted and reward first and calls
 * ResetOffer at each showing; Update then repeats Refresh. ShowAdvert leads to OnResult, which
 * sets advertIsShown, so the reward runs once until the next reset.
 */
#include "match3/menus/Match3AdvertOffer.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "economy/advert/AdvertManager.h"
#include "economy/advert/AdvertOutcome.h"
#include "economy/advert/AdvertProvider.h"
#include "engine/time/Time.h"
#include "windows/AdvertButtonLook.h"

void Match3AdvertOffer::ResetOffer() {
    advertIsShown = false;
    advertIsReady = false;
    // A full counter makes the next Update refresh again without a wait: 0.2 plus any frame time
    // already reaches the interval.
    updateCounter = UPDATE_INTERVAL;
    Refresh();
}

void Match3AdvertOffer::Update() {
    // Unscaled: a paused level's menus still follow the advert.
    updateCounter += engine::Time::UnscaledDeltaTime();
    if (updateCounter < UPDATE_INTERVAL) return;
    updateCounter = 0.0f;
    Refresh();
}

void Match3AdvertOffer::Refresh() {
    try {
        engine::UIButton* pressed = button.Get();
        engine::GameObject* shown = offer.Get();
        if (!pressed || !shown) return;
        const bool offered = AdvertProvider::Current() != nullptr && !advertIsShown && (!wanted || wanted());
        shown->SetActive(offered);
        pressed->GetGameObject().SetActive(offered);
        if (!offered) return;
        advertIsReady = AdvertManager::Instance().AdvertIsReady(skipShowDelay);
        const bool ready = AdvertButtonIsVisible();
        AdvertButtonLook::Show(ready, pressed, gray.Get(), advertTextFree.Get(), advertLoading.Get());
        if (engine::GameObject* icon = advertEnableIcon.Get()) icon->SetActive(ready);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3AdvertOffer.Refresh() {0}", error.what()));
    }
}

void Match3AdvertOffer::ShowAdvert() {
    if (!AdvertButtonIsVisible()) return;
    AdvertManager::Instance().ShowRewardedAdvert(
        [handle = engine::Handle(this)](ShowResult result) {
            // The result can come after the menu is gone, so the handle is checked first.
            if (Match3AdvertOffer* live = handle.Get()) live->OnResult(result);
        },
        skipShowDelay);
}

void Match3AdvertOffer::OnResult(ShowResult result) {
    try {
        if (!AdvertOutcome::Finished(result, "Match3AdvertOffer") || advertIsShown) return;
        // Set before the reward runs, so a second result pays nothing even if the reward throws,
        // and the Refresh below hides the offer.
        advertIsShown = true;
        AdvertManager::SetAdvertLastTimeCurrent();
        if (reward) reward();
        Refresh();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3AdvertOffer.OnResult() {0}", error.what()));
    }
}
