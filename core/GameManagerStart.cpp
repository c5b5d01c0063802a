// GameManager's start sequence: the numbered steps that bring up the saved game when the main scene starts, and
// InitGame with its own numbered sub-steps.
#include <fmt/format.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataManager.h"
#include "core/server/ServerTimeManager.h"
#include "core/settings/CoreMono.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/offers/SpecOfferManager.h"
#include "economy/store/PurchaseController.h"
#include "engine/object/SceneManager.h"
#include "engine/scene/ScreenSleep.h"
#include "engine/serial/Writer.h"
#include "factory/WorkshopItemRepository.h"
#include "online/analytics/AnalyticsController.h"
#include "online/analytics/FacebookSDKManager.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "online/news/NewsManager.h"
#include "online/sync/CloudSaveManager.h"
#include "personnel/HRManager.h"
#include "story/NotifCenterDataManager.h"
#include "story/NotifController.h"
#include "story/StoryState.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger_FreeCoins.h"
#include "online/rating/RatingManager.h"
#include "story/StoryStateHintManager.h"
#include "windows/UIManager.h"
#include "windows/hud/InfoPanelController.h"
#include "economy/reward/EveryDayRewardState.h"

namespace {

// The stopwatch of the whole start sequence.
constexpr std::string_view START_KEY = "GameManager.Start()";

// Runs one step as a unit; its first failure ends it and is reported under its number.
template <class Work>
void RunStep(std::int32_t number, Work&& work) {
    // The exception ends here, so the steps after a failed one still run. A step that needs the
    // saved game must check for it itself, which LiveState() does by throwing when there is none.
    try {
        work();
    } catch (const std::exception& error) {
        // Number 0 marks the step without a number of its own: its failure goes to the log only,
        // while SendException also tries to tell the server.
        if (number == 0)
            DebugQuor::LogError(fmt::format("GameManager.Start() | {0}", error.what()));
        else
            GameManager::SendException(error, number);
    }
}

// Has to run before step 13 sets the first-run preference to false.
void StepFirstStartOnDevice() {
    if (!Singleton::IsFirstRunGame()) return;
    SettingManager::SetInstallDate(SettingManager::DateTime2Str(Singleton::CurrentDateTime(), false));
    SettingManager::Instance().SetGetFreeCoinsWasShown(false);
}

// Two different firsts meet here: isFirstRun lives in the saved state, firstStartOnDevice comes
// from the preferences. A state with isFirstRun true on a device that has started before sends the
// event but keeps its startGame.
void StepFirstRunOfState(GameDataManager& gameData, bool firstStartOnDevice) {
    if (gameData.isFirstRun) {
        if (AnalyticsController* analytics = AnalyticsController::Instance()) analytics->LvlUpCustomEvent();
        gameData.isFirstRun = false;
    }
    if (firstStartOnDevice) gameData.startGame = Singleton::CurrentDateTime();
}

void StepServicesAfterStart() {
    if (ServerTimeManager* serverTime = ServerTimeManager::Instance()) serverTime->GetCurrentServerTime();
    NewsManager::ShowNews();
    RatingManager::RefreshPlayerRatingValues();
    HRManager::ValidateAndFixMaintainedMachineCount();
    StoryStateHintManager::SubscribeEvents();
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance()) centre->ActivateLastEduMessage();
    LangManager::Instance().InitTextBestFit();
    FacebookSDKManager::InitSDK();
}

// A counter equal to MAX_PLAY_TIME_COUNT still starts the coroutine; one past it does not.
// Retention is sent in either case.
void StepPlayTime(GameManager& manager) {
    GameManager::SendRetention();
    const GameDataManager* gameData = GameDataManager::Instance();
    if (gameData && gameData->playTimeCounter <= GameManager::MAX_PLAY_TIME_COUNT)
        manager.StartCoroutine(manager.ProcessPlayTime());
}

}  // namespace

// Throws instead of returning null, so RunStep can turn a missing state into a numbered report.
// InitGame replaces the object, so a reference must be taken again after it.
GameDataManager& GameManager::LiveState() {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) throw std::runtime_error("no saved game");
    return *gameData;
}

// In any scene but the workshop one this returns at once, with no subscription and no steps.
void GameManager::Start() {
    if (engine::SceneManager::GetActiveScene().Name() != Singleton::WORKSHOP_SCENE_NAME) return;
    SubscribeAppEvents();
    RunStartSequence(StartSteps());
}

// The position in the list sets the order; the numbers are labels for error reports, so they may
// have gaps and 0 can stand before 36. The firstStart flag is shared because the functions run
// after this method has returned: step 1 writes it and step 12 reads it.
std::vector<GameManager::StartStep> GameManager::StartSteps() {
    // Read once before step 1 changes it: later steps ask whether this start is the device's first.
    auto firstStart = std::make_shared<bool>(false);
    return {
        {1, [firstStart](GameManager&) {
             engine::ScreenSleep::SetTimeout(engine::SleepTimeout::NeverSleep);
             // This stopwatch runs until IEndKey in the step numbered 0.
             TarvDiagnostic::IStartKey(START_KEY);
             *firstStart = Singleton::IsFirstRunGame();
             StepFirstStartOnDevice();
         }},
        {2, [](GameManager&) { Singleton::Instance().Init(); }},
        // Step 3 has nothing to do: GameManager::Instance() finds this component by the scene look-up.
        {4, [](GameManager&) { UIManager::SetActiveAllButtons(true); }},
        {5, [](GameManager& manager) { manager.InitGame(nullptr); }},
        {6, [](GameManager&) { UIManager::SetActiveAllColliders(true); }},
        {11, [](GameManager&) { EveryDayRewardState::ActivateIfLoaded(false); }},
        {12, [firstStart](GameManager&) { StepFirstRunOfState(LiveState(), *firstStart); }},
        {13, [](GameManager&) { Singleton::SetIsFirstRunGame(false); }},
        {14, [](GameManager& manager) { manager.StartInit(); }},
        // A state that cannot be written is reported here rather than at the first save.
        {15, [](GameManager&) {
             engine::serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), LiveState());
         }},
        {16, [](GameManager&) {
             if (NotifController* notif = NotifController::Instance()) notif->ClearNotifList();
         }},
        {27, [](GameManager&) {
             StoryStateEduTrigger::DoStart(StoryStateType::Of<StoryStateEduTrigger_FreeCoins>(), true);
             StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::MachineImprovementPerformance, true,
                                             false);
         }},
        {28, [](GameManager&) {
             LiveState().ReInitGameDateTime();
             CloudSaveManager::Instance().Init(true, true);
             CloudSaveManager::Instance().DoSaveRequest(false, true, nullptr);
         }},
        {29, [](GameManager&) { WorkshopItemRepository::RecalcPrice(false); }},
        {32, [](GameManager&) { StepServicesAfterStart(); }},
        {33, [](GameManager& manager) { StepPlayTime(manager); }},
        {0, [](GameManager&) {
             // The migrations catch and report their own errors as 34 and 37, so such a failure
             // does not keep the stopwatch from ending or purchases from being set up.
             ReleaseUpdate115();
             ReleaseUpdate116();
             TarvDiagnostic::IEndKey(START_KEY);
             Zorv::Core::IAP::PurchaseController::Instance().InitUnityPurchasing();
         }},
        {36, [](GameManager&) {
             const CoreMono* core = CoreMono::Instance();
             if (!core || core->buildSettings.BuildType() != BuildSettings::EBuildType::Debug) return;
             // UNWIRED: UIManager.InstantiateDebugPanel
         }},
    };
}

void GameManager::RunStartSequence(const std::vector<StartStep>& steps) {
    for (const StartStep& step : steps) RunStep(step.number, [this, &step] { step.run(*this); });
}

// Number 19 with the text "no saved game" becomes "GameManager_ERROR_19 no saved game". The
// message is logged before it is sent, so a failed sending does not lose it.
void GameManager::SendException(const std::exception& exception, std::int32_t n) {
    const std::string message = fmt::format("GameManager_ERROR_{0} {1}", n, exception.what());
    DebugQuor::LogError(message);
    // RunStep calls this from its catch block: an exception from the sending would escape there
    // and end the start sequence.
    try {
        if (InfoPanelController* panel = InfoPanelController::Instance()) panel->SendMessage2Server(message);
    } catch (const std::exception&) {
        DebugQuor::LogError("Ошибка отправки сообщения об ошибке SendException()");
    }
}

// Makes a state live and builds the game on it: null means create one and load the device's copy,
// anything else is used without a load. Each sub-step has its own RunStep, so failures are
// reported rather than thrown, and a return from here does not prove success.
void GameManager::InitGame(std::shared_ptr<GameDataManager> gameDataManager) {
    Singleton& singleton = Singleton::Instance();
    // Noted before the move in 18, which leaves the pointer null.
    const bool given = gameDataManager != nullptr;
    RunStep(18, [&] { singleton.gameDataManager = given ? std::move(gameDataManager) : GameDataManager::Create(); });
    // Also after a failed 18: whatever state there is then gets the device's copy.
    if (!given) RunStep(19, [] { LiveState().Load(); });
    // Defaults and validation also run on a given state, and both come before 24, which reads
    // curWorkshopId.
    RunStep(20, [] { LiveState().InitDefault(); });
    RunStep(21, [] { LiveState().ValidateData(); });
    // An unknown workshop id throws in LoadWorkshop and is reported as 24; story states and offers
    // are still set up afterwards.
    RunStep(24, [this] { LoadWorkshop(LiveState().curWorkshopId); });
    RunStep(25, [] {
        StoryState::LoadStoryStates();
    });
    RunStep(26, [] {
        if (SpecOfferManager* offers = SpecOfferManager::Instance()) offers->InitStage(true);
    });
}

// Empties both tile lists of the workshops once per saved game, with wsTileListIsClear as the
// memory of it.
void GameManager::StartInit() {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (gameData && !gameData->wsTileListIsClear) {
            for (const auto& workshop : gameData->workshopList) {
                if (!workshop) continue;
                workshop->unwalkableTilesList.clear();
                workshop->busyTilesList.clear();
            }
            // Set after the loop, so an exception on the way leaves it unset and the next start
            // clears the lists again.
            gameData->wsTileListIsClear = true;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameManager.StartInit() | {0}", error.what()));
    }
    // Taps reach scene objects through the scene input of the engine, which needs no raycaster of its own.
}
