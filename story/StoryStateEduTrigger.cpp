#include "story/StoryStateEduTrigger.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"

std::string StoryStateEduTrigger::TitleText() { return LangManager::Translate(TITLE_LABEL); }

bool StoryStateEduTrigger::IsEduTriggerActive() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->isEduTriggerActive;
}

bool StoryStateEduTrigger::IsStoryActiveEduTrigger(const StoryStateType& type) {
    return IsEduTriggerActive() && IsStoryActive(type);
}

bool StoryStateEduTrigger::IsStoryWaiting(StoryState* storyState) {
    return storyState && !storyState->IsActive() && !storyState->IsDone();
}

bool StoryStateEduTrigger::DoStart(const StoryStateType& type, bool validateActivate) {
    try {
        if (!IsEduTriggerActive() || IsEduActive() || !type.isEduTrigger) return false;
        auto* trigger = dynamic_cast<StoryStateEduTrigger*>(FindOrCreate(type));
        if (!IsStoryWaiting(trigger)) return false;
        if (trigger->IsAlreadyEducated()) {
            trigger->SetDone(false);
            return false;
        }
        if (validateActivate && !trigger->ValidateActivate()) return false;
        trigger->Activate();
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateEduTrigger.DoStart | {0}", error.what()));
        return false;
    }
}

bool StoryStateEduTrigger::DoFinish(const StoryStateType& type, bool onlyActive, bool validateDone) {
    try {
        if (!IsEduTriggerActive() || !type.isEduTrigger) return false;
        StoryState* trigger = FindOrCreate(type);
        if (trigger && !trigger->IsDone() && (!onlyActive || trigger->IsActive()) &&
            (!validateDone || trigger->ValidateDone()))
            trigger->SetDone(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateEduTrigger.DoFinish | {0}", error.what()));
    }
    return false;
}
