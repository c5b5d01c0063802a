/*
 * Runs the daily reward check and picks the moment to open the reward. StartCheckReward raises
 * checkReward, Update turns it into showRewardWindow once the server time is known, and the timed
 * part of Update opens the reward when nothing is in the way. The same timed part shows or hides
 * the warning button.
 */
#include "windows/reward/EveryDayRewardManager.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/server/ServerTimeManager.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/reward/EveryDayRewardState.h"
#include "engine/time/Time.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowController.h"

EveryDayRewardManager* EveryDayRewardManager::Instance() { return SceneService<EveryDayRewardManager>::Find(); }

void EveryDayRewardManager::ShowWarning() {
    if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
        dialog->ShowMessage(LangManager::Translate(WARNING_LABEL), LangManager::Translate(WARNING_TITLE_LABEL));
}

void EveryDayRewardManager::Update() {
    try {
        const ServerTimeManager* serverTime = ServerTimeManager::Instance();
        if (checkReward && serverTime && serverTime->IsServerDateTimeInited()) {
            const EveryDayRewardState* state = EveryDayRewardState::Current();
            // The count is taken before the check so that a change can be seen: 4 turning into 5
            // asks for the window, 4 staying 4 does not.
            const std::int32_t before = state ? state->RewardDayCnt() : 0;
            EveryDayRewardState::CheckReward();
            // Lowered only after the check has run, so an exception in it leaves the request
            // standing for the next frame.
            checkReward = false;
            showRewardWindow = state && state->RewardDayCnt() != before;
        }
        showWindowCheckCounter += engine::Time::DeltaTime();
        if (showWindowCheckCounter < SHOW_WINDOW_CHECK_INTERVAL) return;
        showWindowCheckCounter = 0.0f;
        const GameDataManager* gameData = GameDataManager::Instance();
        // While a window is open or a story message waits, showRewardWindow stays set and the test
        // repeats at the next interval.
        if (WindowController::WindowCounter() == 0 && gameData && showRewardWindow &&
            gameData->storyStateMessageQueue.Count() == 0 && gameData->storyStateMessageQueueW0.Count() == 0) {
            EveryDayRewardState::ActivateIfLoaded(true);
            if (engine::UIButton* button = rewardSceneButton.Get()) button->GetGameObject().SetActive(false);
            showRewardWindow = false;
        }
        const EveryDayRewardState* state = EveryDayRewardState::Current();
        // Warns only when the last visit was on another day and there is no internet.
        const bool warn = gameData && state && !Singleton::CompareDayOfYear(state->LastVisitDate(), Singleton::CurrentDateTime()) &&
                          !Zorv::Core::CoreUtils::HasInternet();
        if (engine::UIButton* button = rewardSceneButton.Get())
            if (button->GetGameObject().ActiveSelf() != warn) button->GetGameObject().SetActive(warn);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EveryDayRewardManager.Update() | {0}", error.what()));
    }
}
