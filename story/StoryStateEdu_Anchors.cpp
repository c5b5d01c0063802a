/*
 * Supplies the head-employee lesson with the upward arrow template and a check that the player can
 * afford the head of laboratory.
 */
#include "story/StoryStateEdu_Anchors.h"

#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "personnel/HeadEmplDescription.h"
#include "windows/UIManager.h"

// Its marks point into the top panel.
engine::GameObject* StoryStateEdu_HeadEmpl::ArrowPrefab() {
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->arrowUpPrefab.Get() : nullptr;
}

bool StoryStateEdu_HeadEmpl::CheckMoneyHireHeadOfLaboratory() {
    const GameDataManager* gameData = GameDataManager::Instance();
    const HeadEmplDescription* head = HeadEmplDescription::HeadOfLaboratory();
    if (!gameData || !gameData->playerState || !head) return false;
    // Having exactly the price is enough; without a save, player or description the answer is
    // already false.
    return gameData->playerState->MoneyRUB() >= static_cast<double>(head->priceRUB());
}
