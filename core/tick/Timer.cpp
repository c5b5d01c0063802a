#include "core/tick/Timer.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/Handle.h"
#include "engine/object/ObjectFind.h"

Timer::Timer() : Timer(GameTickSteps()) {}

Timer::Timer(std::vector<TickStep> steps) : steps_(std::move(steps)) {}

Timer* Timer::Instance() {
    static engine::Handle<Timer> instance;
    if (!instance) instance = engine::FindObjectOfType<Timer>();
    if (!instance) DebugQuor::LogWarning("Timer is not found");
    return instance.Get();
}

// Steps that wait for a subsystem not built yet are named in their place; the subsystem wires them there.
std::vector<TickStep> Timer::GameTickSteps() {
    return {
        // research: ResearchDataManager::UpdateStatic
        // staff states: HRManager::UpdateStates
        // running orders: OrderManager::UpdateStates
        // repaired machines: MachineManager::UpdateRepairedMachines
        // running orders a second time: OrderManager::UpdateStates
        // the main screen: UIManager::UpdateStates
        // workshops: WorkshopState::UpdateStates
        // special offers, when the saved state has its offer manager: SpecOfferManager::Process
        // queued dialog messages: InfoActionDialogController::ShowMessageFromQueue
        // production speed-up: ProductionSpeedUpManager::ConsumeSpeedUpTime
        // The tick time, from which the next start catches up on the time spent away.
        {[](Timer&) {
             if (GameDataManager* gameData = GameDataManager::Instance())
                 gameData->lastUpdateTick = Singleton::CurrentDateTime();
         }},
        // A manager that fails on every tick must not stop the backups.
        {[](Timer& timer) { timer.SaveBkp(); }, TickGuard::Own},
        // the promo-code delay: PromocodeWindowController::UpdateDelay
        // promotions: StockManager::Process
        // the settings window's timer: SettingWindowController::DoTimer
        // cloud-save synchronisation: CloudSaveManager::ProcessSyncByInterval
        // game-services login requests: GSManager::ProcessUserLoginRequest
        // the main-engineer message queue: MainEngineerMessageWindowController::ProcessQueue
        // the store's timer: DonateWindowController::ProcessTimer
        // adverts: AdvertManager::ProcessTimer
        // factory statistics: FactoryStatsManager::ProcessTimer
        // the hiring pool: HRDataManager::Update
        // head-employee premium periods: HeadEmplDataManager::ProcessTimerPremiumAll
        {[](Timer& timer) { timer.UpdateRemoteConfig(); }},
        // workshop-completion messages: MainEngineerMessageWindowController::ProcessWSConstructedMessage
        // machine-improvement help: MachineImproveHelper::ProcessTimer
        // the rate-us timer: FeedbackController::ProcessTimer
        // player-task generation, when the task manager exists: PlayerTaskManager::GenerateTasks
        // player-task done counters, when the task manager exists: PlayerTaskManager::InitDoneCounter
        // the social SDK's start: FacebookSDKManager::InitSDK
        // the production speed-up button, when it exists: ProductionSpeedUpUIButtonController::Process
    };
}

void Timer::Start() { StartCoroutine(TickRoutine()); }

engine::Routine Timer::TickRoutine() {
    for (;;) {
        UpdateStates();
        co_await engine::WaitForSeconds(waitTime);
    }
}

void Timer::UpdateStates() {
    if (isStoped) return;
    // The diagnostics span "Timer.UpdateStates()" opens here, and closes at the end and on a failure, once the
    // diagnostics exist (TarvDiagnostic::IStartKey, IEndKey, ILogError).
    bool failed = false;
    for (const TickStep& step : steps_) {
        if (failed && step.guard == TickGuard::Shared) continue;
        try {
            step.run(*this);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("Ошибка в таймере: {0}", error.what()));
            if (step.guard == TickGuard::Shared) failed = true;
        }
    }
}

void Timer::UpdateRemoteConfig() {
    if (RemoteConfigManager* config = RemoteConfigManager::Instance()) config->UpdateConfig(false);
}

void Timer::SaveBkp() {
    saveTimer += 1.0f;
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    if (config == nullptr) return;
    GameDataManager* gameData = GameDataManager::Instance();
    const bool due = saveTimer > static_cast<float>(config->SavedBkpInterval());
    // A save or a change in several steps holds the backup back, but never past SAVE_TIME_LIMIT ticks.
    if (due && (GameManager::canSave || saveTimer > SAVE_TIME_LIMIT) && gameData != nullptr) {
        GameManager::canSave = false;
        gameData->SaveBkp();
        GameManager::canSave = true;
        saveTimer = 0.0f;
    }
}
