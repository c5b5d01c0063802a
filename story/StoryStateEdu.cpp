/*
 * Keeps the tutorial's switches on the saved game and passes the game's reports on to the lesson
 * chain of the base class. A report goes through IsEduActive first and then to SetStoryDone,
 * SetStoryDoneIfActive or ActivateStory, so it has no effect once the tutorial has ended.
 * DoneEducation closes that gate, opens the locked parts of the game and completes the remaining
 * lessons; ShowLastEduMessage acts only while the gate is closed. Standard exceptions in the
 * analytics calls are caught and logged here, so they do not reach the lesson code.
 */
#include "story/StoryStateEdu.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/ProductStoreDataManager.h"
#include "online/analytics/AnalyticsController.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateEduTrigger.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_NewLvl.h"
#include "story/StoryStateEdu_Worker.h"
#include "engine/prefs/Preferences.h"
#include "story/StoryStateHintManager.h"
#include "windows/UIManager.h"
#include "engine/scene/TouchCamera.h"

std::string StoryStateEdu::TitleText() { return LangManager::Translate(TITLE_LABEL); }

std::string StoryStateEdu::OkButtonText() { return LangManager::Translate(OK_BUTTON_LABEL); }

engine::GameObject* StoryStateEdu::ArrowPrefab() {
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->arrowRightPrefab.Get() : nullptr;
}

// Works as a pair with LockScrollOnWindowDefaultNumList: this one names the window class, the
// other the kind of content inside it. Both read locksOrderListScroll, so a lesson that leaves it
// false holds no list.
std::vector<std::type_index> StoryStateEdu::LockScrollOnWindowList() {
    if (!locksOrderListScroll) return {};
    return {std::type_index(typeid(WindowDefaultController))};
}

std::vector<WindowDefaultController::DefaultWindowType> StoryStateEdu::LockScrollOnWindowDefaultNumList() {
    if (!locksOrderListScroll) return {};
    return {WindowDefaultController::DefaultWindowType::OrderList};
}

void StoryStateEdu::AddCentreMessage(NotifCenterMessageType type) {
    if (!IsActive()) return;
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance()) centre->AddMessage(type, "");
}

void StoryStateEdu::SetCameraInput(bool enabled) {
    UIManager* hub = UIManager::Instance();
    if (engine::TouchCamera* touch = hub ? hub->touchCamera.Get() : nullptr) touch->SetEnabled(enabled);
}

// Without a saved game this is false, so the guards built on it, such as IsWorkerLocked, then lock
// nothing.
bool StoryStateEdu::IsEduActive() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->isEducationActive;
}

void StoryStateEdu::SetEduActive(bool value) {
    if (GameDataManager* gameData = GameDataManager::Instance()) gameData->isEducationActive = value;
}

void StoryStateEdu::SetLastInfoShown(bool value) {
    if (GameDataManager* gameData = GameDataManager::Instance()) gameData->isEduLastInfoShown = value;
}

// The base call comes first, so the lesson is completed before the report goes out and a failing
// report cannot hold the completion back.
void StoryStateEdu::SetDone(bool showMessage) {
    StoryState::SetDone(showMessage);
    SendAnalytics();
}

void StoryStateEdu::SendAnalytics() {
    try {
        if (AnalyticsController* analytics = AnalyticsController::Instance())
            analytics->EduUpCustomEvent(AbstractDataSaveManager::ConstructBinaryFormatter().ClassOf(*this).Name());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateEdu.SendAnalytics() | {0}", error.what()));
    }
}

namespace {

// Sends the step once per device, recorded under its "EduEvent" key.
void SendEduEventOnce(const std::string& step) {
    // The step text is part of the key, so two different steps are remembered separately, and a
    // repeated one returns at the test below without an event.
    const std::string key = std::string(AnalyticsController::EDU_EVENT) + step;
    if (engine::Preferences::HasKey(key)) return;
    if (AnalyticsController* analytics = AnalyticsController::Instance()) analytics->EduUpCustomEvent(step);
    engine::Preferences::SetInt(key, 1);
}

}  // namespace

void StoryStateEdu::SendAnalyticsTakeFirstOrderOnLvl2(std::string_view step, std::string_view substep) {
    try {
        if (!IsEduActive() || !IsStoryActive(StoryStateType::Of<StoryStateEdu_NewLvl>())) return;
        // The number joins the name before both sends, so a substep shares the number of its step.
        // With the stored counter at 2, an order item step is named with 3 and its substep is that
        // same name plus the substep text. Asking for the number raises the counter, so it is
        // taken once per call.
        std::string named(step);
        // Each report of the order items is an event of its own, numbered by the device's counter.
        if (step == ANALYTICS_TAKE_FIRST_ORDER_ON_LVL2_STEP_ORDER_ITEMS)
            named += Singleton::Int2Str(StoryNewLvlAnalyticsOrderItemCounter(), true);
        SendEduEventOnce(named);
        if (!substep.empty()) SendEduEventOnce(named + std::string(substep));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateEdu.SendAnalyticsTakeFirstOrderOnLvl2() | {0}", error.what()));
    }
}

std::int32_t StoryStateEdu::StoryNewLvlAnalyticsOrderItemCounter() {
    try {
        // A missing key reads as 0, so the first call stores and returns 1 and the next one 2. The
        // new value is stored before it is returned, so the following call continues from it.
        const std::string key(ANALYTICS_ORDER_ITEM_COUNTER_KEY);
        const std::int32_t counter = engine::Preferences::GetInt(key, 0) + 1;
        engine::Preferences::SetInt(key, counter);
        return counter;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateEdu.StoryNewLvlAnalyticsOrderItemCounter() | {0}", error.what()));
        return 0;
    }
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
    // The last argument is activateNextIfDone: when the lesson asked for and the one after it are
    // done, the third in the chain is the one considered.
    if (IsEduActive()) ActivateStory(type, validateActivation, true);
}

void StoryStateEdu::DoneEducation(bool forceDoneEduTrigger) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return;
        const bool running = gameData->isEducationActive;
        // A running tutorial always goes on from here. One that has ended goes on only with
        // forceDoneEduTrigger, and then skips the switches and moves straight to collecting
        // lessons.
        if (!running && !forceDoneEduTrigger) return;
        if (running) {
            // Closed before any lesson is completed, so a call to SetStoryDoneEdu or
            // ActivateStoryEdu made during the loop below is ignored and cannot start another
            // lesson.
            SetEduActive(false);
            UnlockOrderProfit();
            UnlockProductStore();
            if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance()) centre->SetAllEduMessagesIsRead();
        }
        // A snapshot: completing a lesson may add states to the registry.
        std::vector<std::shared_ptr<StoryState>> selected;
        for (const auto& [name, state] : gameData->storyStateList) {
            // Empty entries, states that are not lessons and finished lessons are left out, so a
            // finished lesson is not completed and reported again.
            if (!state || !state->IsEdu() || state->IsDone()) continue;
            const bool trigger = dynamic_cast<const StoryStateEduTrigger*>(state.get()) != nullptr;
            // A lesson joins by its own answer. A triggered one that answers false is taken only
            // when the caller forces it.
            if (state->SetDoneWhenEduFinished() || (forceDoneEduTrigger && trigger)) selected.push_back(state);
        }
        // One failing lesson must not leave the others running into the next game.
        for (const std::shared_ptr<StoryState>& state : selected) {
            try {
                // False holds back the completion text, since many lessons may finish in this one
                // loop. UpdateView follows so that InitView runs for the new status.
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
    // The flag is cleared before the store recalculates, so the calculation runs with the store
    // already unlocked.
    if (GameDataManager* gameData = GameDataManager::Instance()) gameData->isProductStoreLocked = false;
    if (ProductStoreDataManager* store = ProductStoreDataManager::Instance()) store->CalcOverflowTime(true);
}

void StoryStateEdu::ShowLastEduMessage() {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || IsEduActive() || IsLastInfoShown()) return;
    // Set even when the hint is refused, so that it is asked for once.
    SetLastInfoShown(true);
    StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::EduLastInfo, false, false);
}

bool StoryStateEdu::IsWorkerLocked() {
    // Both conditions must hold: while the tutorial runs and the machine lesson is open the answer
    // is true, and either finishing that lesson or ending the tutorial makes it false.
    // IsEngineerLocked follows the same pattern with a different lesson.
    return IsEduActive() && !IsStoryDone(StoryStateType::Of<StoryStateEdu_Machine1>());
}

bool StoryStateEdu::IsEngineerLocked() {
    return IsEduActive() && !IsStoryDone(StoryStateType::Of<StoryStateEdu_Worker>());
}
