#include "story/StoryStateEdu.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/ProductStoreDataManager.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateEduTrigger.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_Worker.h"
#include "story/StoryStateHintManager.h"

std::string StoryStateEdu::TitleText() { return LangManager::Translate(TITLE_LABEL); }

bool StoryStateEdu::IsEduActive() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->isEducationActive;
}

bool StoryStateEdu::IsLastInfoShown() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->isEduLastInfoShown;
}

void StoryStateEdu::SetStoryDoneEdu(const StoryStateType& type, bool onlyIfActive) {
    if (!IsEduActive()) return;
    if (onlyIfActive)
        SetStoryDoneIfActive(type);
    else
        SetStoryDone(type);
}

void StoryStateEdu::ActivateStoryEdu(const StoryStateType& type, bool validateActivation) {
    if (IsEduActive()) ActivateStory(type, validateActivation, true);
}

void StoryStateEdu::DoneEducation(bool forceDoneEduTrigger) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return;
        const bool running = gameData->isEducationActive;
        if (!running && !forceDoneEduTrigger) return;
        if (running) {
            gameData->isEducationActive = false;
            UnlockOrderProfit();
            UnlockProductStore();
            if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance()) centre->SetAllEduMessagesIsRead();
        }
        // A snapshot: completing a lesson may add states to the registry.
        std::vector<std::shared_ptr<StoryState>> selected;
        for (const auto& [name, state] : gameData->storyStateList) {
            if (!state || !state->IsEdu() || state->IsDone()) continue;
            const bool trigger = dynamic_cast<const StoryStateEduTrigger*>(state.get()) != nullptr;
            if (state->SetDoneWhenEduFinished() || (forceDoneEduTrigger && trigger)) selected.push_back(state);
        }
        // One failing lesson must not leave the others running into the next game.
        for (const std::shared_ptr<StoryState>& state : selected) {
            try {
                state->SetDone(false);
                state->UpdateView();
            } catch (const std::exception& error) {
                DebugQuor::LogError(fmt::format("StoryStateEdu.DoneEducation() a lesson | {0}", error.what()));
            }
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateEdu.DoneEducation() | {0}", error.what()));
    }
}

void StoryStateEdu::UnlockOrderProfit() {
    if (GameDataManager* gameData = GameDataManager::Instance()) gameData->isOrderPorfitLocked = false;
}

void StoryStateEdu::UnlockProductStore() {
    if (GameDataManager* gameData = GameDataManager::Instance()) gameData->isProductStoreLocked = false;
    if (ProductStoreDataManager* store = ProductStoreDataManager::Instance()) store->CalcOverflowTime(true);
}

void StoryStateEdu::ShowLastEduMessage() {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || IsEduActive() || IsLastInfoShown()) return;
    // Set even when the hint is refused, so that it is asked for once.
    gameData->isEduLastInfoShown = true;
    StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::EduLastInfo, false, false);
}

bool StoryStateEdu::IsWorkerLocked() {
    return IsEduActive() && !IsStoryDone(StoryStateType::Of<StoryStateEdu_Machine1>());
}

bool StoryStateEdu::IsEngineerLocked() {
    return IsEduActive() && !IsStoryDone(StoryStateType::Of<StoryStateEdu_Worker>());
}
