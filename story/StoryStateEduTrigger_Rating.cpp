/*
 * Offers the leaderboards to a player of sufficient level who has no rating identity yet, and
 * points at the rating button. The same stored identity blocks the start and marks the lesson as
 * known, so the two checks must keep reading the same setting.
 */
#include "story/StoryStateEduTrigger_Rating.h"

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/SettingManager.h"
#include "online/rating/RatingManager.h"
#include "ui/WindowController.h"
#include "windows/UIManager.h"

std::string StoryStateEduTrigger_Rating::ActivateTxt() { return LangManager::Translate(ACTIVATE_LABEL); }

bool StoryStateEduTrigger_Rating::ValidateActivate() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState || !RatingManager::LeaderboardsOn()) return false;
    // Level 5 is refused and level 6 passes, provided no window is open.
    return gameData->playerState->Lvl() >= MIN_LVL && WindowController::WindowCounter() == 0 &&
           SettingManager::RatingGuid().empty();
}

bool StoryStateEduTrigger_Rating::IsAlreadyEducated() { return !SettingManager::RatingGuid().empty(); }

void StoryStateEduTrigger_Rating::InitView() {
    const UIManager* hub = UIManager::Instance();
    engine::UIButton* button = hub ? hub->ratingButton.Get() : nullptr;
    ArrowOn(button ? &button->GetGameObject() : nullptr);
}
