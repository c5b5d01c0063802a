/*
 * Starts and finishes lessons set off by events in the game, outside the main tutorial. DoStart
 * and DoFinish take a class, fetch its registry entry through FindOrCreate and move that entry on.
 * Both need the saved isEduTriggerActive switch, and starting also needs the main tutorial not to
 * be running.
 */
#include "story/StoryStateEduTrigger.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "story/StoryStateView.h"
#include "story/StoryStateViewMarks.h"
#include "windows/UIManager.h"

std::string StoryStateEduTrigger::TitleText() { return LangManager::Translate(TITLE_LABEL); }

bool StoryStateEduTrigger::IsEduTriggerActive() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->isEduTriggerActive;
}

bool StoryStateEduTrigger::IsStoryActiveEduTrigger(const StoryStateType& type) {
    return IsEduTriggerActive() && IsStoryActive(type);
}

// Both None and NotActive count as waiting; a null state does not.
bool StoryStateEduTrigger::IsStoryWaiting(StoryState* storyState) {
    return storyState && !storyState->IsActive() && !storyState->IsDone();
}

bool StoryStateEduTrigger::DoStart(const StoryStateType& type, bool validateActivate) {
    try {
        // These tests come before FindOrCreate because that call adds a missing entry, so a start
        // refused here leaves the registry unchanged.
        if (!IsEduTriggerActive() || IsEduActive() || !type.isEduTrigger) return false;
        auto* trigger = dynamic_cast<StoryStateEduTrigger*>(FindOrCreate(type));
        return trigger && trigger->Start(validateActivate);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateEduTrigger.DoStart | {0}", error.what()));
        return false;
    }
}

bool StoryStateEduTrigger::Start(bool validateActivate) {
    if (!IsEduTriggerActive() || IsEduActive() || !IsStoryWaiting(this)) return false;
    // Tested before ValidateActivate, so a lesson the player no longer needs is completed without
    // a message even when it could not start now. The answer is false because nothing was
    // activated.
    if (IsAlreadyEducated()) {
        SetDone(false);
        return false;
    }
    if (validateActivate && !ValidateActivate()) return false;
    Activate();
    // True means that Activate was called; the lesson may already be done if its goal was met at
    // that moment.
    return true;
}

bool StoryStateEduTrigger::DoFinish(const StoryStateType& type, bool onlyActive, bool validateDone) {
    try {
        if (!IsEduTriggerActive() || !type.isEduTrigger) return false;
        StoryState* trigger = FindOrCreate(type);
        // ValidateDone comes last, so it is asked only of a lesson that passed the other tests.
        // With onlyActive false, a waiting lesson can be finished without ever having been active.
        if (trigger && !trigger->IsDone() && (!onlyActive || trigger->IsActive()) &&
            (!validateDone || trigger->ValidateDone()))
            trigger->SetDone(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateEduTrigger.DoFinish | {0}", error.what()));
    }
    return false;
}

void StoryStateEduTrigger::ArrowOn(engine::GameObject* target) {
    if (target && IsActive()) StoryStateView::ActivateForObject<StoryStateViewArrow>(*target, *this);
}

engine::GameObject* StoryStateEduTrigger::UpArrowPrefab() {
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->arrowUpPrefab.Get() : nullptr;
}

void StoryStateEduTrigger::CloseAllWindows() {
    UIManager::CloseAllWindows(false, UIManager::DefaultWindowType::NorifCenter, false);
}
