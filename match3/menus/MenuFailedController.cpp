/*
 * Derives the failed checks from the running level and paints them as marks and as leftover texts.
 * Both painters call Checks afresh instead of sharing a result, so they can run in either order.
 * Separately, enabling the menu fills in the continue price and the booster picture and resets the
 * advert offer, which has to be attached through SetAdvert before that.
 */
#include "match3/menus/MenuFailedController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/settings/RemoteConfigManager.h"
#include "engine/form/PictureFit.h"
#include "match3/board/LevelManager.h"
#include "match3/menus/AnimationManager.h"
#include "match3/menus/Match3AdvertOffer.h"

namespace {

void Mark(const engine::Handle<engine::GameObject>& checkTrue, const engine::Handle<engine::GameObject>& checkFailed,
          bool failed) {
    if (engine::GameObject* mark = checkTrue.Get()) mark->SetActive(!failed);
    if (engine::GameObject* mark = checkFailed.Get()) mark->SetActive(failed);
}

void ShowText(const engine::Handle<engine::Text>& text, bool shown) {
    if (engine::Text* label = text.Get()) label->GetGameObject().SetActive(shown);
}

}  // namespace

// Without a running level no check fails. Checks that the level's target does not use also stay
// false, so their marks show as passed.
MenuFailedController::Failed MenuFailedController::Checks() {
    Failed failed;
    const LevelManager* runner = LevelManager::Instance();
    if (!runner) return failed;
    // Strictly below: with a first star at 1000, a score of 999 fails and 1000 passes.
    failed.star = LevelManager::Score() < runner->star1();
    switch (runner->target) {
        case Match3Target::COLLECT:
        case Match3Target::INGREDIENT:
            failed.ingr1 = runner->GetIngrCountTarget(0) > 0;
            failed.ingr2 = runner->GetIngrCountTarget(1) > 0;
            break;
        case Match3Target::BLOCKS: failed.singleTarget = runner->TargetBlocks() > 0; break;
        // A score level is won by the first star's score, so both checks share one result.
        case Match3Target::SCORE: failed.score = failed.star; break;
    }
    return failed;
}

void MenuFailedController::InitViewCheckIcon() {
    const Failed failed = Checks();
    Mark(scoreCheckTrue, scoreCheckFailed, failed.score);
    Mark(starCheckTrue, starCheckFailed, failed.star);
    Mark(ingr1CheckTrue, ingr1CheckFailed, failed.ingr1);
    Mark(ingr2CheckTrue, ingr2CheckFailed, failed.ingr2);
    Mark(singleTargetCheckTrue, singleTargetCheckFailed, failed.singleTarget);
}

void MenuFailedController::InitViewText() {
    const Failed failed = Checks();
    ShowText(scoreText, failed.score);
    ShowText(starText, failed.star);
    ShowText(ingr1Text, failed.ingr1);
    ShowText(ingr2Text, failed.ingr2);
    ShowText(singleTrgetText, failed.singleTarget);
}

void MenuFailedController::SetAdvert(Match3AdvertOffer& offer, AnimationManager& prefailed) {
    useAdvertButton = true;
    advert = engine::Handle(&offer);
    animationManagerPrefailed = engine::Handle(&prefailed);
    offer.skipShowDelay = false;
    // The reward runs later than this call, so it keeps a handle and looks the menu up then, doing
    // nothing if the menu is gone.
    offer.reward = [handle = engine::Handle(&prefailed)] {
        if (AnimationManager* menu = handle.Get()) menu->GoOnFailed();
    };
}

void MenuFailedController::OnEnable() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    // The price shown is at least 1: a configured 0 and an absent config both give 1.
    if (engine::Text* price = continueGamePriceText.Get())
        price->SetText(fmt::format("{0}", std::max(1, config ? config->Match3PriceContinueGame() : 1)));
    if (engine::GameObject* icon = boostIconBuy.Get())
        if (auto* fit = icon->GetComponentInChildren<engine::form::PictureFit>(true)) {
            const LevelManager* runner = LevelManager::Instance();
            // Without a running level the moves picture is shown.
            fit->Show(runner && runner->limitType == Match3LimitType::TIME ? spriteBoostTime : spriteBoostMoves, {});
        }
    // The offer is touched only with useAdvertButton set, so a menu that never had SetAdvert
    // called skips this.
    if (Match3AdvertOffer* offer = useAdvertButton ? advert.Get() : nullptr) offer->ResetOffer();
}

void MenuFailedController::ShowAdvertPrefail() {
    if (Match3AdvertOffer* offer = useAdvertButton ? advert.Get() : nullptr) offer->ShowAdvert();
}
