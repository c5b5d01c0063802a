/*
 * Creates, mends and migrates the saved-game state, and keeps its records of started products,
 * trading orders and welcome-back stamps. A state begins either in Create, with a new game's
 * values, or blank in the reader, after which OnDeserialized mends the values read, migrates them
 * by currentVersion and fills in missing parts. InitCurrentVersion must come after that, because a
 * version raised first would skip the migrations. Static methods that touch the live state reach
 * it through Instance and cope with there being none.
 */
#include "core/save/GameDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "core/Singleton.h"
#include "core/save/LoadedValue.h"
#include "core/server/ServerTimeManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/EnlargerDescription.h"
#include "online/analytics/AnalyticsController.h"
#include "online/analytics/FirebaseController.h"
#include "personnel/HRManager.h"

std::shared_ptr<GameDataManager> GameDataManager::Create() {
    auto state = std::make_shared<GameDataManager>();
    // One clock reading serves the save, tick and exit stamps below, so a new game starts with no
    // gap between them to catch up on.
    const engine::DateTime now = Singleton::CurrentDateTime();
    state->curWorkshopId = std::string(DEFAULT_WORKSHOP_ID);
    state->playerState = PlayerState::Create();
    state->researchDataManager = std::make_shared<ResearchDataManager>();
    state->productStoreDataManager = ProductStoreDataManager::Create();
    state->headEmplDataManager = HeadEmplDataManager::Create();
    state->hrDataManager = std::make_shared<HRDataManager>();
    state->notifCenterDataManager = std::make_shared<NotifCenterDataManager>();
    state->hintManager = std::make_shared<StoryStateHintManager>();
    state->iapLog = std::make_shared<IAPLog>();
    state->everyDayRewardState = std::make_shared<EveryDayRewardState>();
    state->playerTaskManager = std::make_shared<PlayerTaskManager>();
    state->specOfferManager = SpecOfferManager::Create();
    state->factoryStatsManager = FactoryStatsManager::Create();
    state->ratingStatsManager = RatingStatsManager::Create();
    state->saveDateTime = now;
    state->lastUpdateTick = now;
    // A stamp other than the smallest date-time counts as an exit still waiting, so
    // SetWelcomeBonusExitDT leaves this one alone until SetWelcomeBonusDT clears it.
    state->welcomeBackBonusExitDT = now;
    state->lastSalaryPaymentDateTime = HRManager::InitGetCurretSalaryPaymentDateTime();
    // InitCurrentVersion raises this to VERSION_4. A state read back while still at -1 would go
    // through every migration in OnDeserialized.
    state->currentVersion = -1;
    state->isFirstRun = true;
    state->isEducationActive = true;
    state->isEduTriggerActive = true;
    state->isOrderPorfitLocked = true;
    state->isProductStoreLocked = true;
    state->isPremiumRepairServiceActive = true;
    state->isPremiumRestoreServiceActive = true;
    state->goldIndexationUpdate115 = true;
    state->showNewsUpdate115 = true;
    state->initRewardTaskUpdate116 = true;
    return state;
}

void GameDataManager::ResortMachineStoreList() {
    std::ranges::stable_sort(machineStoreList, std::ranges::greater{},
                             [](const std::shared_ptr<MachineStoreCellState>& cell) {
                                 // A null entry sorts as None instead of being dereferenced.
                                 return cell ? cell->typeOfMachine : MachineDescription::TypeOfMachine::None;
                             });
}

// Ownership stays with the singleton, so the pointer is good only while that state remains
// installed.
GameDataManager* GameDataManager::Instance() { return Singleton::Instance().gameDataManager.get(); }

// Each list is filled only when it is empty, so calling this again on a filled state changes
// nothing.
void GameDataManager::InitDefault() {
    if (workshopList.empty())
        workshopList.push_back(
            WorkshopState::Construct(DEFAULT_WORKSHOP_NUM, WorkshopDescription::Type::DefaultWorkshop));
    // A new game's warehouse, and that of a save from before the warehouse: the list never empties otherwise.
    if (machineStoreList.empty())
        for (std::int32_t cell = 0; cell < DEFAULT_STORE_TILE_COUNT_MACHINES; ++cell)
            machineStoreList.push_back(EnlargerDescriptionMachine::EmptyStoreCellState());
}

// Gaps are not reused: workshops numbered 1, 2 and 5 give 6. Null entries are passed over.
std::int32_t GameDataManager::GetNextWorkshopNum() const {
    std::int32_t largest = 0;
    for (const auto& workshop : workshopList)
        if (workshop) largest = std::max(largest, workshop->WorkshopNum());
    return largest + 1;
}

// Runs before the migrations in OnDeserialized, so that they work on values already within range.
void GameDataManager::MendLoadedValues() {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // Each field is paired with its name so that one loop can mend it and report it under that
    // name. With the largest int32 as upper bound only negative values change: -5 becomes 0, while
    // 7 stays 7.
    const std::pair<const char*, std::int32_t*> counts[] = {
        {"doneOrderCounter", &doneOrderCounter},
        {"startedOrderCounter", &startedOrderCounter},
        {"pTaskStateNewProductDoneCounter", &pTaskStateNewProductDoneCounter},
        {"playTimeCounter", &playTimeCounter},
        {"rewardedAdvertDayCounterRub", &rewardedAdvertDayCounterRub},
        {"rewardedAdvertDayCounterGold", &rewardedAdvertDayCounterGold},
        {"rewardedAdvertDayCounterRb", &rewardedAdvertDayCounterRb},
        {"wsCounterMessage", &wsCounterMessage},
    };
    for (const auto& [name, count] : counts)
        LoadedValue::Clamp(std::string("GameDataManager.") + name, *count, 0, most);
    // This counter has a real ceiling, the one at which IncTradingOrderCounter stops: a loaded
    // 1500 becomes 1000.
    LoadedValue::Clamp("GameDataManager.tradingOrderCounter", tradingOrderCounter, 0, TRADING_ORDER_COUNTER_MAX);
    LoadedValue::FiniteNotNegative("GameDataManager.productionSpeedUpTime", productionSpeedUpTime);
    LoadedValue::FiniteNotNegative("GameDataManager.ratingLevelTime", ratingLevelTime);
    // Every catch-up is measured from the save's time, so it lies within the game's dates and not ahead of now.
    const engine::DateTime now = Singleton::CurrentDateTime();
    // Both bounds are themselves accepted. A time ahead of now would make the span to catch up
    // negative, and one before the game's dates would make it years too long.
    if (saveDateTime < EARLIEST_DATE_TIME || saveDateTime > now) {
        DebugQuor::LogWarning(fmt::format("GameDataManager.saveDateTime: the saved {0} is outside {1}..now; read as {2}",
                                          SettingManager::DateTime2Str(saveDateTime, false),
                                          SettingManager::DateTime2Str(EARLIEST_DATE_TIME, false),
                                          SettingManager::DateTime2Str(now, false)));
        // Assigned after the warning, which still has to show the rejected time. With the save
        // time at now, nothing is left to catch up on.
        saveDateTime = now;
    }
    MendStoryStates();
}

// Builds new containers from the entries that pass and swaps them in, so nothing is erased from a
// container while it is being walked.
void GameDataManager::MendStoryStates() {
    const engine::serial::Registry& registry = ConstructBinaryFormatter();
    decltype(storyStateList) states;
    for (const auto& [name, state] : storyStateList) {
        // The null test has to come first, as ClassOf is given the object itself. A state filed
        // under another class's name is dropped even though the state itself is intact, because
        // the key must name the class.
        if (state && registry.ClassOf(*state).Name() == name)
            states.Add(name, state);
        else
            DebugQuor::LogWarning(fmt::format(
                "GameDataManager.storyStateList: the entry {0} holds no state of that class; dropped", name));
    }
    storyStateList = std::move(states);
    const std::pair<const char*, decltype(storyStateMessageQueue)*> queues[] = {
        {"storyStateMessageQueue", &storyStateMessageQueue},
        {"storyStateMessageQueueW0", &storyStateMessageQueueW0},
    };
    for (const auto& [name, queue] : queues) {
        decltype(storyStateMessageQueue) kept;
        for (const auto& [state, type] : *queue) {
            // The type comes from the save and may hold a number outside the enum, so it is
            // compared with the two accepted values and logged as an integer.
            if (state && (type == StoryState::MessageType::Activate || type == StoryState::MessageType::Done))
                kept.Add(state, type);
            else
                DebugQuor::LogWarning(
                    fmt::format("GameDataManager.{0}: a message without a state or of type {1}; dropped", name,
                                static_cast<std::int32_t>(type)));
        }
        *queue = std::move(kept);
    }
}

// The version steps are cumulative, each testing "this version or older": a save at version 2
// skips the first two blocks and takes the experience and welcome-back steps, while one at version
// 4 takes none. The part checks after them run for every version, so a part missing from a newer
// save is replaced too.
void GameDataManager::OnDeserialized() {
    MendLoadedValues();
    const engine::DateTime now = Singleton::CurrentDateTime();
    // Covers both the 0 of a blank state and the -1 set by Create.
    if (currentVersion <= 0) {
        everyDayRewardState = std::make_shared<EveryDayRewardState>();
        feedbackLater = engine::DateTime::MinValue();
        lastPlayerNameChangeRequest = engine::DateTime::MinValue();
        lastGetPlayerRatingValuesRequest = engine::DateTime::MinValue();
        advertLastTime = engine::DateTime::MinValue();
        ratingLevelTime = 0.0;
        isFirstRun = true;
        lastSalaryPaymentDateTime = HRManager::GetCurretSalaryPaymentDateTime();
        // Replaces even a plausible save time, so a save this old gets no catch-up for the time it
        // was away.
        saveDateTime = now;
        rewardedAdvertDayCounterRub = 0;
        rewardedAdvertDayCounterGold = 0;
        botButtonsInfoShown = false;
        repairButtonInfoShown = false;
        fullDegradationMachineInfoShown = false;
        wsTileListIsClear = false;
        // Players of these saves have seen the free-coins offer already.
        SettingManager::Instance().SetGetFreeCoinsWasShown(true);
    }
    if (currentVersion <= VERSION_1) {
        isPremiumRepairServiceActive = true;
        isPremiumRestoreServiceActive = true;
    }
    // Older saves could hold a full level's experience without the level-up.
    if (currentVersion <= VERSION_2 && playerState) {
        // Experience is put one point under the threshold: with a threshold of 100, 130 becomes 99
        // and 99 stays as it is.
        const std::int32_t threshold = playerState->GetExp4LvlUp();
        if (playerState->Experience() >= threshold) playerState->SetExperience(threshold - 1);
    }
    if (currentVersion <= VERSION_3) {
        // As in Create, this counts as an exit already waiting, so the next departure does not
        // overwrite it.
        welcomeBackBonusExitDT = now;
        retantionSentList.clear();
    }
    // On every load, with their records:
    // A save from before the statistics starts them as a new game does; histories of another length are dropped.
    if (!factoryStatsManager) factoryStatsManager = FactoryStatsManager::Create();
    // MendLoaded is called through the pointer, so the replacement of a missing object has to stay
    // ahead of it; the same holds for the rating statistics, the research data and the purchase
    // log.
    factoryStatsManager->MendLoaded();
    if (!ratingStatsManager) ratingStatsManager = RatingStatsManager::Create();
    ratingStatsManager->MendLoaded();
    if (!playerTaskManager) playerTaskManager = std::make_shared<PlayerTaskManager>();
    if (!specOfferManager) specOfferManager = SpecOfferManager::Create();
    if (!researchDataManager) researchDataManager = std::make_shared<ResearchDataManager>();
    researchDataManager->Init();
    // A save from before the store held its goods starts with a new one.
    if (!productStoreDataManager) productStoreDataManager = ProductStoreDataManager::Create();
    // A save from before the head employees starts them as a new game does.
    if (!headEmplDataManager) headEmplDataManager = HeadEmplDataManager::Create();
    if (!hrDataManager) hrDataManager = std::make_shared<HRDataManager>();
    if (!hintManager) hintManager = std::make_shared<StoryStateHintManager>();
    if (!notifCenterDataManager) notifCenterDataManager = std::make_shared<NotifCenterDataManager>();
    // A save from before the store kept its purchase log starts with an empty one.
    if (!iapLog) iapLog = std::make_shared<IAPLog>();
    iapLog->MendLoaded();
    // A save from before the daily reward starts it as a new game does.
    if (!everyDayRewardState) everyDayRewardState = std::make_shared<EveryDayRewardState>();
    // Handles its own exceptions, so a failure in it does not abort the load.
    InitOrderStartedList();
}

void GameDataManager::InitCurrentVersion() {
    // Versions from -1 to 3 all become 4 in one step; a higher version is never lowered.
    if (currentVersion <= VERSION_3) currentVersion = VERSION_4;
}

// Returns a copy, which stays usable after the live state is replaced.
std::string GameDataManager::TrafficSourceURL() {
    const GameDataManager* live = Instance();
    return live != nullptr ? live->trafficSourceURL : std::string();
}

void GameDataManager::SetTrafficSourceURL(std::string value) {
    if (GameDataManager* live = Instance()) live->trafficSourceURL = std::move(value);
}

void GameDataManager::SetNewGameDateTime() { gameDateTime = Singleton::CurrentDateTime().TruncateToSeconds(); }

// The text form of this date has whole seconds only, so a fraction kept here would make the value
// differ from its own text read back: 12:30:45.7 becomes 12:30:45.
void GameDataManager::ReInitGameDateTime() {
    if (gameDateTime != engine::DateTime::MinValue()) gameDateTime = gameDateTime.TruncateToSeconds();
}

bool GameDataManager::AddOrderToStartedList(std::string_view orderId) {
    try {
        if (IsOrderStarted(orderId)) return false;
        // Listed before the task count and the analytics event, so a repeated call is refused and
        // counts nothing twice, even if one of those two throws.
        orderStartedList.emplace_back(orderId);
        PlayerTaskState::AddDoneQtyByType<PlayerTaskStateStartNewProduct>(1);
        if (AnalyticsController* analytics = AnalyticsController::Instance()) analytics->StartProductEvent(orderId);
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.AddOrderToStartedList() | {0}", error.what()));
        return false;
    }
}

void GameDataManager::InitOrderStartedList() {
    try {
        // An empty list stands for a missing one: every start adds to it, so running orders imply entries.
        if (!orderStartedList.empty()) return;
        // Two running orders of one product give one entry and one counted start, since
        // AddOrderToStartedList refuses the second: A, B, A leaves A, B.
        for (const auto& order : orderActiveList)
            if (order) AddOrderToStartedList(order->OrderNum());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.InitOrderStartedList() | {0}", error.what()));
    }
}

bool GameDataManager::AddOrderToStartedListStatic(std::string_view orderId) {
    GameDataManager* live = Instance();
    return live != nullptr && live->AddOrderToStartedList(orderId);
}

bool GameDataManager::IsOrderStarted(std::string_view orderId) const {
    return std::find(orderStartedList.begin(), orderStartedList.end(), orderId) != orderStartedList.end();
}

std::int32_t GameDataManager::IncTradingOrderCounter() {
    // At the maximum the call neither counts nor reports, and callers keep getting 1000.
    if (tradingOrderCounter >= TRADING_ORDER_COUNTER_MAX) return tradingOrderCounter;
    ++tradingOrderCounter;
    // Tested after the increment, so the 200th order is still reported and the 201st is not.
    if (tradingOrderCounter <= TRADING_ORDER_COUNTER_REPORTED)
        FirebaseController::LogEvent("TradingOrderCounter", "OrderDoneNum", tradingOrderCounter);
    return tradingOrderCounter;
}

void GameDataManager::SetWelcomeBonusExitDT() {
    try {
        GameDataManager* live = Instance();
        const ServerTimeManager* serverTime = ServerTimeManager::Instance();
        // Without a known server time no stamp is made, as the bonus stamps are in server time and
        // a device time could not be compared with them.
        if (!live || !serverTime || !serverTime->IsServerDateTimeInited()) return;
        // Keeps the first exit: leaving again before a bonus stamp does not move the start of the
        // absence forward.
        if (live->welcomeBackBonusExitDT != engine::DateTime::MinValue()) return;
        live->welcomeBackBonusExitDT = Singleton::WelcomeBonusDT();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.SetWelcomeBonusExitDT() | {0}", error.what()));
    }
}

void GameDataManager::SetWelcomeBonusDT(Currency currency) {
    try {
        GameDataManager* live = Instance();
        if (!live) return;
        // Taken from the same clock as the exit stamp, so the two can be compared.
        const engine::DateTime now = Singleton::WelcomeBonusDT();
        // The field suffixes differ from the enum names: Gold is stamped in the Au field and RUB
        // in the Ag field.
        switch (currency) {
            case Currency::Rb: live->welcomeBackBonusRbDT = now; break;
            case Currency::Gold: live->welcomeBackBonusAuDT = now; break;
            case Currency::RUB: live->welcomeBackBonusAgDT = now; break;
        }
        // Cleared whichever currency was stamped, which allows the next SetWelcomeBonusExitDT to
        // record a new departure.
        live->welcomeBackBonusExitDT = engine::DateTime::MinValue();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.SetWelcomeBonusDT() | {0}", error.what()));
    }
}
