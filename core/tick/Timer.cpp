#include "core/tick/Timer.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/OrderManager.h"
#include "economy/offers/SpecOfferManager.h"
#include "economy/store/StockManager.h"
#include "factory/FactoryStatsManager.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachineManager.h"
#include "factory/ProductionSpeedUpManager.h"
#include "factory/ResearchDataManager.h"
#include "online/analytics/FacebookSDKManager.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "online/gs/GSManager.h"
#include "online/promo/PromocodeWindowController.h"
#include "online/review/FeedbackController.h"
#include "online/sync/CloudSaveManager.h"
#include "personnel/HRDataManager.h"
#include "personnel/HRManager.h"
#include "factory/WorkshopState.h"
#include "personnel/HeadEmplDataManager.h"
#include "story/MainEngineerMessageWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"
#include "windows/hud/ProductionSpeedUpUIButtonController.h"
#include "windows/settings/SettingWindowController.h"
#include "story/tasks/PlayerTaskManager.h"
#include "economy/advert/AdvertManager.h"
#include "windows/store/DonateWindowController.h"

Timer::Timer() : Timer(GameTickSteps()) {}

Timer::Timer(std::vector<TickStep> steps) : steps_(std::move(steps)) {}

Timer* Timer::Instance() { return SceneService<Timer>::Find(); }

// Steps that wait for a subsystem not built yet are marked in their place; the subsystem wires them there.
std::vector<TickStep> Timer::GameTickSteps() {
    return {
        // Research.
        {[](Timer&) { ResearchDataManager::UpdateStatic(); }},
        // Staff salary states.
        {[](Timer&) { HRManager::UpdateStates(); }},
        // Running orders.
        {[](Timer&) { OrderManager::Instance().UpdateStates(); }},
        // Repairs and overhauls in every workshop.
        {[](Timer&) { MachineManager::UpdateRepairedMachines(); }},
        // Running orders a second time: an order whose machine was just repaired catches up from the repair.
        {[](Timer&) { OrderManager::Instance().UpdateStates(); }},
        // The main screen.
        {[](Timer&) {
             if (UIManager* hub = UIManager::Instance()) hub->UpdateStates();
         }},
        // Workshops under construction.
        {[](Timer&) { WorkshopState::UpdateStates(); }},
        // Special offers.
        {[](Timer&) {
             if (SpecOfferManager* offers = SpecOfferManager::Instance()) offers->Process();
         }},
        // Queued dialog messages.
        {[](Timer&) {
             if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
                 dialog->ShowMessageFromQueue();
         }},
        // Production speed-up drains by the time since the last tick, after both order updates used it.
        {[](Timer&) { ProductionSpeedUpManager::ConsumeSpeedUpTime(); }},
        // The tick time, from which the next start catches up on the time spent away.
        {[](Timer&) {
             if (GameDataManager* gameData = GameDataManager::Instance())
                 gameData->lastUpdateTick = Singleton::CurrentDateTime();
         }},
        // A manager that fails on every tick must not stop the backups.
        {[](Timer& timer) { timer.SaveBkp(); }, TickGuard::Own},
        // The promo-code lock's countdown.
        {[](Timer&) {
             if (PromocodeWindowController* window = PromocodeWindowController::Instance()) window->UpdateDelay();
         }},
        // Promotions.
        {[](Timer&) {
             if (StockManager* stock = StockManager::Instance()) stock->Process();
         }},
        // The settings window's time-outs.
        {[](Timer&) {
             if (SettingWindowController* window = SettingWindowController::Instance()) window->DoTimer();
         }},
        {[](Timer&) { CloudSaveManager::Instance().ProcessSyncByInterval(); }},
        // The game-services login request, once at the login level.
        {[](Timer&) { GSManager::Instance().ProcessUserLoginRequest(); }},
        // The main-engineer message queue.
        {[](Timer&) {
             if (MainEngineerMessageWindowController* window = MainEngineerMessageWindowController::Instance())
                 window->ProcessQueue();
         }},
        // The store's pressed advert button, then the sound muted for an advert.
        {[](Timer&) {
             if (DonateWindowController* store = DonateWindowController::Instance()) store->ProcessTimer();
         }},
        {[](Timer&) { AdvertManager::Instance().ProcessTimer(); }},
        // Factory statistics: the day's roll-over.
        {[](Timer&) {
            if (FactoryStatsManager* stats = FactoryStatsManager::Instance()) stats->ProcessTimer();
        }},
        // The hiring pool.
        {[](Timer&) { HRDataManager::UpdateStatic(); }},
        // Head-employee premium periods.
        {[](Timer&) { HeadEmplDataManager::ProcessTimerPremiumAll(); }},
        {[](Timer& timer) { timer.UpdateRemoteConfig(); }},
        // Workshop-completion messages.
        {[](Timer&) { MainEngineerMessageWindowController::ProcessWSConstructedMessage(); }},
        // Machine-improvement help.
        {[](Timer&) { MachineImproveHelper::ProcessTimer(); }},
        // The in-app review's retries.
        {[](Timer&) { FeedbackController::ProcessTimer(); }},
        // Player tasks: the periods renewed, then the HUD's counters.
        {[](Timer&) {
            if (PlayerTaskManager* tasks = PlayerTaskManager::Instance()) {
                tasks->GenerateTasks();
                tasks->InitDoneCounter();
            }
        }},
        // The social SDK's start, again after a failed attempt.
        {[](Timer&) { FacebookSDKManager::InitSDK(); }},
        // The production speed-up button, when it exists.
        {[](Timer&) {
            if (auto* button = ProductionSpeedUpUIButtonController::Instance()) button->Process();
        }},
    };
}

void Timer::Start() { StartCoroutine(TickRoutine()); }

engine::Routine Timer::TickRoutine() {
    for (;;) {
        UpdateStates();
        co_await engine::WaitForSeconds(waitTime);
    }
}

namespace {

// The stopwatch of one tick.
constexpr std::string_view UPDATE_STATES_KEY = "Timer.UpdateStates()";

}  // namespace

void Timer::UpdateStates() {
    if (isStoped) return;
    TarvDiagnostic::IStartKey(UPDATE_STATES_KEY);
    bool failed = false;
    for (const TickStep& step : steps_) {
        if (failed && step.guard == TickGuard::Shared) continue;
        try {
            step.run(*this);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("Ошибка в таймере: {0}", error.what()));
            TarvDiagnostic::ILogError(UPDATE_STATES_KEY, error.what());
            if (step.guard == TickGuard::Shared) failed = true;
        }
    }
    TarvDiagnostic::IEndKey(UPDATE_STATES_KEY);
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
        {
            const GameManager::SaveHold hold;
            gameData->SaveBkp();
        }
        saveTimer = 0.0f;
    }
}
