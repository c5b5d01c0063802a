/*
 * Shows what a won level paid and lets an advert pay it again. Each time the menu is enabled,
 * InitView rewrites the rows before the offer is reset. After an advert the reward manager pays
 * first, and InitView then reads the new sums.
 */
#include "match3/menus/Match3MenuCompleteController.h"

#include <fmt/format.h>

#include "core/Singleton.h"
#include "match3/board/LevelManager.h"
#include "match3/menus/Match3AdvertOffer.h"
#include "match3/meta/Match3RewardManager.h"

namespace {

void ShowReward(const engine::Handle<engine::Text>& text, bool shown, std::int32_t amount) {
    engine::Text* label = text.Get();
    if (!label) return;
    label->SetText(Singleton::Int2Str(amount, true));
    // The row holds the currency's icon beside the amount.
    if (engine::GameObject* row = label->GetGameObject().Parent()) row->SetActive(shown);
}

}  // namespace

void Match3MenuCompleteController::SetAdvert(Match3AdvertOffer& offer) {
    rewardAdvert = engine::Handle(&offer);
    offer.skipShowDelay = true;
    // A win that paid nothing has nothing to double.
    offer.wanted = [] {
        const Match3RewardManager& rewards = Match3RewardManager::Instance();
        return rewards.LastRewardAg() > 0 || rewards.LastRewardAu() > 0 || rewards.LastRewardRb() > 0;
    };
    offer.reward = [handle = engine::Handle(this)] {
        // The payment does not depend on this menu still being there; only the redraw below does.
        Match3RewardManager::Instance().RewardPlayerAdvert();
        if (Match3MenuCompleteController* live = handle.Get()) live->InitView();
    };
}

void Match3MenuCompleteController::OnEnable() {
    InitView();
    if (Match3AdvertOffer* offer = rewardAdvert.Get()) offer->ResetOffer();
}

void Match3MenuCompleteController::InitView() {
    const Match3RewardManager& rewards = Match3RewardManager::Instance();
    const LevelManager* runner = LevelManager::Instance();
    // Without a level manager the stars count as 0 and all three rows hide. With 2 stars the first
    // two rows show and the third hides.
    const std::int32_t stars = runner ? runner->stars : 0;
    ShowReward(rewardTextAg, stars >= 1, rewards.FullRewardAg());
    ShowReward(rewardTextAu, stars >= 2, rewards.FullRewardAu());
    ShowReward(rewardTextRb, stars >= 3, rewards.FullRewardRb());
    if (engine::Text* factor = adverrtFactorText.Get())
        factor->SetText(fmt::format("x{0}", static_cast<int>(Match3RewardManager::ADVERT_FACTOR)));
}

void Match3MenuCompleteController::ShowAdvert() {
    if (Match3AdvertOffer* offer = rewardAdvert.Get()) offer->ShowAdvert();
}
