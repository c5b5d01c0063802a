/*
 * Waits for both level 2 and a completed Profit lesson, points the player at the product list, and
 * on completion hands over to QualityAg and closes the orders window.
 */
#include "story/StoryStateEdu_NewLvl.h"

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "story/StoryStateEduFacts.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateEduViews.h"
#include "story/StoryStateEdu_Quality.h"
#include "windows/NewLevelInfoController.h"
#include "windows/WindowOrdersInfoController.h"

std::string StoryStateEdu_NewLvl::ActivateTxt() { return LangManager::Translate("LBLW0215"); }

bool StoryStateEdu_NewLvl::ValidateActivate() {
    const GameDataManager* gameData = GameDataManager::Instance();
    // Null when there is no game data, which keeps the lesson from starting instead of failing on
    // the level check.
    const PlayerState* player = gameData ? gameData->playerState.get() : nullptr;
    return player && player->Lvl() >= LVL && IsStoryDone(StoryStateType::Of<StoryStateEdu_Profit>());
}

bool StoryStateEdu_NewLvl::ValidateDone() {
    // Two running orders give false; with three the answer still stays false until the level-up
    // window is absent or inactive.
    if (StoryStateEduFacts::RunningOrderCount() < ORDER_COUNT) return false;
    NewLevelInfoController* levelUp = NewLevelInfoController::Instance();
    return !(levelUp && levelUp->IsActive());
}

void StoryStateEdu_NewLvl::Activate() {
    StoryStateEdu::Activate();
    AddCentreMessage(NotifCenterMessageType::Edu8);
}

void StoryStateEdu_NewLvl::SetDone(bool showMessage) {
    SendAnalyticsTakeFirstOrderOnLvl2(ANALYTICS_START_ORDER_STEP, "");
    StoryStateEdu::SetDone(showMessage);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_QualityAg>(), true);
    if (WindowOrdersInfoController* orders = WindowOrdersInfoController::Instance()) orders->CloseIfActive();
}

void StoryStateEdu_NewLvl::InitView() {
    if (!IsActive()) return;
    StoryStateEduViews::ArrowOnProductList(*this);
    StoryStateEduViews::ProcessActiveProductListCells(*this, "3");
}
