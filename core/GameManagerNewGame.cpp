// GameManager's replacements of the whole game: a new game, a cloud copy taken over the device's, and the stop and
// restart of the factory around a minigame.
#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/assets/BundleAssetManager.h"
#include "core/preload/LoadScenePreloaderController.h"
#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveArchive.h"
#include "core/utils/DebugQuor.h"
#include "core/server/ServerTimeManager.h"
#include "core/tick/Timer.h"
#include "economy/PlayerStatusManager.h"
#include "economy/offers/SpecOfferManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "factory/MachineImproveHelper.h"
#include "factory/WorkshopItemRepository.h"
#include "match3/meta/Match3DataManager.h"
#include "online/analytics/AnalyticsController.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "online/news/NewsUpdateWindowController.h"
#include "online/sync/CloudSaveManager.h"
#include "story/StoryReset.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger_FreeCoins.h"
#include "story/StoryStateHintManager.h"
#include "ui/WindowDefaultController.h"
#include "windows/UIManager.h"
#include "windows/hud/BotButtonsController.h"
#include "windows/hud/InfoPanelController.h"
#include "story/tasks/PlayerTaskManager.h"
#include "windows/NewLevelInfoController.h"

namespace {

void RequestServerTime() {
    if (ServerTimeManager* serverTime = ServerTimeManager::Instance()) serverTime->GetCurrentServerTime();
}

// The deletions of a new game; a state that is not there yet still names the files.
void DeleteAllCopies() {
    std::shared_ptr<GameDataManager> names = Singleton::Instance().gameDataManager;
    if (!names) names = std::make_shared<GameDataManager>();
    // The saves, their backups and the preferences copy all go, since InitGame(nullptr) loads what
    // the device still has.
    names->DeleteSaves();
    engine::Preferences::SetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA, "");
    Match3DataManager::ClearSavedData();
    names->DeleteSavesBkp();
    names->DeleteSavesDubleBkp();
    names->DeleteNativeBkp();
}

void AfterReplacedState() {
    WorkshopItemRepository::RecalcPrice(false);
    RequestServerTime();
    // The camera's focus on an object is the main camera's own glide, which nothing switches off.
}

}  // namespace

// Call it after InitGame, since the panels and offers are set up for the state that is live at
// that moment. Controllers that are not there are skipped.
void GameManager::RebuildUI() {
    if (UIManager* hub = UIManager::Instance()) hub->ClearGOWindowList();
    PlayerStatusManager::Instance().Reset();
    if (InfoPanelController* panel = InfoPanelController::Instance()) panel->InitPanels();
    UIManager::InitMainMoneyPanel();
    if (SpecOfferManager* offers = SpecOfferManager::Instance()) offers->InitStage(true);
    if (BotButtonsController* bar = BotButtonsController::Instance()) {
        bar->DoUpdate(false);
        bar->HideFast();
    }
}

// Replaces the game in a fixed order: old objects, copies and caches go, InitGame builds a fresh
// state, that state is marked and saved, then the UI and the cloud follow it. isStartNewGame is
// true on the way, so code called from here can tell this from an ordinary start.
void GameManager::StartNewGame() {
    Singleton::isStartNewGame = true;
    // Read before the old state goes and written back near the end, so a free-coins trigger that
    // was done stays done in the new game.
    const bool freeCoinsDone = StoryStateEduTrigger_FreeCoins::IsDoneStatic();
    StoryStateEdu::DoneEducation(true);
    ForgetOutgoingTutorial();
    ClearDynamicGOList();
    // Must come before InitGame(nullptr): its step 19 loads from the device, and a copy left there
    // could bring the old game back.
    DeleteAllCopies();
    Singleton::ClearAllCash();
    // Unpaid level-up rewards belong to the old game; if kept, they could be credited to the new
    // one.
    NewLevelInfoController::DropPendingRewards();
    InitGame(nullptr);
    // Taken only now because InitGame replaces the state object; a reference from before it would
    // not be to the new one.
    GameDataManager& gameData = LiveState();
    // The level-up event is sent further down, so the flag is cleared to keep StepFirstRunOfState
    // from sending it again at the next start.
    gameData.isFirstRun = false;
    gameData.startGame = Singleton::CurrentDateTime();
    gameData.Save();
    RebuildUI();
    if (AnalyticsController* analytics = AnalyticsController::Instance()) analytics->LvlUpCustomEvent();
    gameData.SetNewGameDateTime();
    CloudSaveManager::Instance().DoSaveRequest(false, true, nullptr);
    AfterReplacedState();
    StoryStateHintManager::SubscribeEvents();
    if (freeCoinsDone) StoryStateEduTrigger_FreeCoins::SetDoneStatic();
    MachineImproveHelper::ClearImproveIconMachineDict();
    if (PlayerTaskManager* tasks = PlayerTaskManager::Instance()) tasks->InitDoneCounter();
    Singleton::isStartNewGame = false;
}

// True means the replacement may go on, also when there was nothing to move and the folder is
// empty. False comes only from an exception, and both callers then leave the running game as it
// is. The caller argument just names the method in the log.
bool GameManager::KeepOldSavesAside(std::string_view caller) {
    try {
        std::shared_ptr<GameDataManager> names = Singleton::Instance().gameDataManager;
        if (!names) names = std::make_shared<GameDataManager>();
        const std::filesystem::path folder = SaveArchive::MoveCopiesAside(*names, Singleton::CurrentDateTime());
        if (!folder.empty()) DebugQuor::Log("The saves of the old game were moved to " + folder.string());
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameManager.{0}() | the old saves stay where they are, the game goes on: {1}",
                                        caller, error.what()));
        return false;
    }
}

bool GameManager::StartNewGameKeepingOldSaves() {
    if (!KeepOldSavesAside("StartNewGameKeepingOldSaves")) return false;
    StartNewGame();
    return true;
}

bool GameManager::RestartGameFromCloudKeepingOldSaves(std::shared_ptr<GameDataManager> gameDataManager,
                                                      std::shared_ptr<Match3DataManager> match3DataManager) {
    // The null check comes first so that no file is moved for a missing state; InitGame would take
    // null as a request to create and load one.
    if (!gameDataManager || !KeepOldSavesAside("RestartGameFromCloudKeepingOldSaves")) return false;
    RestartGameFromCloud(std::move(gameDataManager), std::move(match3DataManager));
    return true;
}

// Unlike StartNewGame, this hands InitGame a ready state, so nothing is loaded from the device and
// the old copies need not be deleted beforehand.
void GameManager::RestartGameFromCloud(std::shared_ptr<GameDataManager> gameDataManager,
                                       std::shared_ptr<Match3DataManager> match3DataManager) {
    TarvDiagnostic::IStartKey("GameManager.RestartGameFromCloud()");
    // Comes before CloseAllWindows below, so that closing the news window there does not run its
    // reward transaction.
    if (NewsUpdateWindowController* update = NewsUpdateWindowController::Instance())
        update->DisableWindowClosingRewardTransaction();
    CloudSaveManager::Instance().GetPlayerPrefs();
    StoryStateEdu::DoneEducation(true);
    ForgetOutgoingTutorial();
    UIManager::CloseAllWindows(false, WindowDefaultController::DefaultWindowType::NorifCenter, false);
    if (LoadScenePreloaderController* loading = LoadScenePreloaderController::Instance()) loading->Show();
    ClearDynamicGOList();
    Singleton::ClearAllCash();
    NewLevelInfoController::DropPendingRewards();
    InitGame(std::move(gameDataManager));
    Match3DataManager::InitFromCloud(std::move(match3DataManager));
    // The save replaces the main file, the mirror and the native copy at once; the backups of the old game go only
    // once it has, so a failed save still leaves them to load from.
    GameDataManager& gameData = LiveState();
    gameData.Save();
    gameData.DeleteSavesBkp();
    gameData.DeleteSavesDubleBkp();
    RebuildUI();
    AfterReplacedState();
    MachineImproveHelper::ClearImproveIconMachineDict();
    if (PlayerTaskManager* tasks = PlayerTaskManager::Instance()) tasks->InitDoneCounter();
    // The cloud state carries its own migration flags and may predate either update, so both are
    // tried again; a flag already set skips its migration.
    ReleaseUpdate115();
    ReleaseUpdate116();
    TarvDiagnostic::IEndKey("GameManager.RestartGameFromCloud()");
}

// The timer stops first so that no tick meets a half-cleared scene, and prefabs are unloaded last,
// once the scene objects have been cleared. StartMainGame is the counterpart.
void GameManager::StopMainGame() {
    if (Timer* timer = Timer::Instance()) timer->StopTimer();
    if (UIManager* hub = UIManager::Instance()) hub->SetEnabledMainSceneUI(false);
    ClearDynamicGOList();
    BundleAssetManager::UnloadUnusedPrefabs(true);
}

void GameManager::StartMainGame() {
    // A time scale left over from the minigame would make the factory run too fast or too slow.
    if (engine::Time::TimeScale() != 1.0f) engine::Time::SetTimeScale(1.0f);
    if (UIManager* hub = UIManager::Instance()) {
        hub->SetDefaultValuesMainGameCam();
        if (engine::TouchCamera* touch = hub->touchCamera.Get()) touch->SetEnabled(true);
        hub->SetEnabledMainSceneUI(true);
    }
    // Forced: rebuilds the scene of the current workshop.
    if (const GameDataManager* gameData = GameDataManager::Instance())
        GoToWorkshop(gameData->curWorkshopId, false, true);
    // Ticks resume only after GoToWorkshop has rebuilt the scene.
    if (Timer* timer = Timer::Instance()) timer->StartTimer();
    Singleton::Instance().camIsMoveble = true;
}
