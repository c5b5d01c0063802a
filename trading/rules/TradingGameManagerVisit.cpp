// Entering the trading screen from the factory and leaving it again.
#include <exception>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/assets/BundleAssetManager.h"
#include "core/preload/PreloadIniter.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/EventSystem.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger_TradingGame.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingMachineSlotSceneController.h"
#include "trading/views/TradingUIPosition.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"

// Switches from the factory to the trading screen. The level is prepared first, then the factory
// stops and the views are swapped, and orders start last. An exception is logged and ends the
// sequence there, with the steps already taken left in place.
void TradingGameManager::StartTradingGame() {
    try {
        // The factory lesson is asked first, so a refused entry leaves the factory's drag threshold as it was.
        if (StoryStateEdu::IsEduActive()) {
            InfoActionDialogController::ShowMessageStatic(EDU_RUNNING_LABEL);
            return;
        }
        InitEventSystem(true);
        // StartLevel catches and logs its own exceptions, so a failure in it does not stop the
        // entry.
        StartLevel();
        if (GameManager* game = GameManager::Instance()) game->StopMainGame();
        if (UIManager* hub = UIManager::Instance()) {
            if (engine::TouchCamera* touch = hub->touchCamera.Get()) touch->SetEnabled(false);
            hub->SetDefaultValuesTradingGameCam();
        }
        if (engine::GameObject* background = mainSceneBackground.Get()) background->SetActive(false);
        // The manager's object and the screen are switched separately, because the screen need not
        // be a child of the manager.
        GetGameObject().SetActive(true);
        if (engine::GameObject* screen = tradingUI.Get()) screen->SetActive(true);
        // Locks are set at every entry, since the player's level may have risen in the factory
        // since the last visit.
        InitMachineSlotView();
        // Must follow StartLevel, whose reset would throw away the states of orders created before
        // it.
        if (TradingOrderGenerator* generator = TradingOrderGenerator::Instance()) generator->ResetTrading(true);
        if (UIManager* hub = UIManager::Instance())
            if (WindowDefaultController* tasks = hub->windowControllerPlayerTask.Get()) tasks->CloseIfActive();
        // Reached only when the tutorial is active, which StartLevel has had the chance to start
        // by now.
        if (TradingEdu::IsActive()) {
            TradingEdu::SendEduAnalytics("TradingEduFirstEvent");
            StoryStateEduTrigger::DoFinish(StoryStateType::Of<StoryStateEduTrigger_TradingGame>(), true, false);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingGameManager.StartTradingGame() | {0}", error.what()));
    }
}

// Undoes the entry and books the coins. The generator is stopped before the factory resumes, and
// the visit's data is cleared only after the booking.
void TradingGameManager::StopTradingGame() {
    try {
        InitEventSystem(false);
        if (TradingOrderGenerator* generator = TradingOrderGenerator::Instance()) generator->ResetTrading(false);
        if (GameManager* game = GameManager::Instance()) game->StartMainGame();
        if (engine::GameObject* background = mainSceneBackground.Get()) background->SetActive(true);
        // The screen may stand on a canvas of its own, apart from the manager.
        if (engine::GameObject* screen = tradingUI.Get()) screen->SetActive(false);
        GetGameObject().SetActive(false);
        // Every exit books, 0 coins too, and brings one experience point.
        GameDataManager* gameData = GameDataManager::Instance();
        if (gameData && gameData->playerState)
            gameData->playerState->CommitBuyTrans(REWARD_TRANS_ID, Currency::RUB, rewardAmount, 1, true, false, true);
        // Has to come after the booking, because it sets rewardAmount to 0; the other way round
        // every visit would book nothing. It also lifts Pause and restores the hearts.
        ResetLevel();
        // Follows the reset, so prefabs used by the visit's objects have a chance to count as
        // unused.
        BundleAssetManager::UnloadUnusedPrefabs(false);
        // The hand stops, and the lesson's message does not stay over the factory.
        if (TradingEdu* edu = TradingEdu::Instance()) edu->ResetEdu();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingGameManager.StopTradingGame() | {0}", error.what()));
    }
}

// Entering passes true and leaving passes false. When start-up did not change the threshold, or
// there is no PreloadIniter, the event system keeps the value it has.
void TradingGameManager::InitEventSystem(bool isDefault) {
    const PreloadIniter* preload = PreloadIniter::Instance();
    if (!preload || !preload->IsPixelDragThresholdModified) return;
    engine::EventSystem::Current().SetDragThreshold(
        static_cast<float>(isDefault ? preload->DefaultPixelDragThreshold : preload->CustomPixelDragThreshold));
}

void TradingGameManager::SetUIPositions() {
    if (isUIPositionsSet) return;
    // Set before the loop, so the placing is not tried a second time, even if an element throws.
    isUIPositionsSet = true;
    // Inactive elements must be included: as this runs once per manager, one that is hidden now
    // would never be placed.
    for (TradingUIPosition* element : engine::FindObjectsOfType<TradingUIPosition>(/*includeInactive=*/true))
        element->SetPosition();
}

// The index in the array serves as the machine number for the lock rule. An entry that is gone is
// skipped but still counts, so the array has to stay in the order of the machine slots.
void TradingGameManager::InitMachineSlotView() {
    for (std::size_t i = 0; i < machineSlotSceneControllerArray.size(); ++i)
        if (TradingMachineSlotSceneController* place = machineSlotSceneControllerArray[i].Get())
            place->SetBlocked(TradingGameCurParm::IsMachineBlocked(static_cast<std::int32_t>(i)));
}
