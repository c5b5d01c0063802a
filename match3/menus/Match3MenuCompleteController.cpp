#include "match3/menus/Match3MenuCompleteController.h"

#include "core/Singleton.h"
#include "match3/board/LevelManager.h"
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

void Match3MenuCompleteController::InitView() {
    const Match3RewardManager& rewards = Match3RewardManager::Instance();
    const LevelManager* runner = LevelManager::Instance();
    const std::int32_t stars = runner ? runner->stars : 0;
    ShowReward(rewardTextAg, stars >= 1, rewards.FullRewardAg());
    ShowReward(rewardTextAu, stars >= 2, rewards.FullRewardAu());
    ShowReward(rewardTextRb, stars >= 3, rewards.FullRewardRb());
    // The x2 advert offer waits for an advert provider, which the desktop has not.
    if (engine::GameObject* offer = rewardAdvert.Get()) offer->SetActive(false);
}
