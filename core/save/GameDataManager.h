#pragma once
// The root of the saved game: one object graph with the wallet and every flag, counter and time stamp of the
// game, written to the device as a whole. The live object is Singleton's gameDataManager; a loaded graph is
// migrated by its version when read and then copied into the live object field by field.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/AbstractDataSaveManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/GameEnums.h"
#include "engine/serial/Dictionary.h"
#include "economy/OrderActiveState.h"
#include "economy/offers/SpecOfferManager.h"
#include "economy/reward/EveryDayRewardState.h"
#include "economy/store/IAPLog.h"
#include "engine/time/DateTime.h"
#include "factory/MachineStoreCellState.h"
#include "factory/FactoryStatsManager.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/ResearchDataManager.h"
#include "factory/WorkshopState.h"
#include "online/rating/RatingStatsManager.h"
#include "personnel/HRDataManager.h"
#include "personnel/HeadEmplDataManager.h"
#include "personnel/ManState.h"
#include "personnel/SalaryLog.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryState.h"
#include "story/StoryStateHintManager.h"
#include "story/tasks/PlayerTaskManager.h"

struct GameDataFromStr;

class GameDataManager final : public AbstractDataSaveManager {
public:
    static constexpr std::int32_t VERSION_1 = 1;
    static constexpr std::int32_t VERSION_2 = 2;
    static constexpr std::int32_t VERSION_3 = 3;
    static constexpr std::int32_t VERSION_4 = 4;
    static constexpr std::string_view DATAFILENAME = "GameDataManager";
    static constexpr std::string_view DEFAULT_WORKSHOP_ID = "1";
    static constexpr std::int32_t DEFAULT_WORKSHOP_NUM = 1;
    static constexpr std::int32_t DEFAULT_STORE_TILE_COUNT_MATERIALS = 1;
    static constexpr std::int32_t DEFAULT_STORE_TILE_COUNT_MACHINES = 1;
    // Completed trading orders are counted no further than this.
    static constexpr std::int32_t TRADING_ORDER_COUNTER_MAX = 1000;
    // Trading orders past this count are no longer reported.
    static constexpr std::int32_t TRADING_ORDER_COUNTER_REPORTED = 200;
    // The game's dates begin here: a saved time before it was never written by the game.
    static constexpr engine::DateTime EARLIEST_DATE_TIME{630'822'816'000'000'000};  // 2000-01-01 00:00
    // Ticked records are ticked every second while the game runs, so a last tick this long before the save is
    // not one the game wrote.
    static constexpr double MAX_TICK_BEFORE_SAVE_SECONDS = 60.0;
    static constexpr std::string_view NATIVE_BKP_FOLDER_NAME = "NativeBkpFolder";
    static constexpr std::string_view MOVE_BKP_FOLDER_NAME = "MoveBkp";
    // The folder under the data folder that stands for the platform's internal files directory.
    static constexpr std::string_view PLATFORM_NATIVE_FOLDER_NAME = "files";
    // The cloud-save string: prefix, save text, delimiter, match-3 text.
    static constexpr std::string_view SAVED_INCLUDE_MATCH3_PREFIX = "-SAVED_INCLUDE_MATCH3_PREFIX-";
    static constexpr std::string_view SAVED_INCLUDE_MATCH3_DELIMITER = "-SAVED_INCLUDE_MATCH3_DELIMITER-";

    // The internal files directory once found.
    static inline std::string nativePathStored;
    // Nothing found or held yet, as at start-up; ResetCoreState calls it (and the base's for the save directory).
    static void ResetStatics() {
        nativePathStored.clear();
        backupsHeld_ = false;
    }

    // A new game's state with its values on creation. The default constructor leaves every field blank, as the
    // reader needs.
    static std::shared_ptr<GameDataManager> Create();

    // The live state; nullptr until the start sequence installs one.
    static GameDataManager* Instance();
    static bool IsNull() { return Instance() == nullptr; }

    // After loading: a state without workshops gets the default one, and one without warehouse cells its first.
    void InitDefault();
    // The largest workshopNum owned plus one; 1 without workshops.
    std::int32_t GetNextWorkshopNum() const;
    // After InitDefault: a missing wallet is made as a new game's; repairs links between the loaded workshops,
    // machines, staff and running orders (KeepUniqueRecords, CancelOrdersThatCannotRun), and puts
    // the last tick of every ticked record (running orders, workshops, research) between the save's time less
    // MAX_TICK_BEFORE_SAVE_SECONDS and the save's time, so the first tick catches up on the time since the save
    // and no more. Each mend is logged.
    void ValidateData();
    // Machines inside the workshops lose an order that no longer runs; staff inside and outside drop theirs.
    void RepairOrderLinks(const std::vector<std::string>& activeOrderIds);
    // Mends values the game cannot reach (MendLoadedValues), then migrates a freshly read state from its
    // currentVersion; the version itself is raised by the load.
    void OnDeserialized() override;

    static std::int32_t CurrentVersion() { return VERSION_4; }
    void InitCurrentVersion();
    std::string DataFileName() const override { return std::string(DATAFILENAME); }

    // "" and writes ignored while there is no live state.
    static std::string TrafficSourceURL();
    static void SetTrafficSourceURL(std::string value);

    // gameDateTime as the save's text ("yyyy-MM-dd HH:mm:ss"); a text that does not parse leaves it as it was.
    std::string GameDateTimeStr() const;
    void SetGameDateTimeStr(std::string_view value);
    // Any workshop has a machine with profit to collect; false without a live state.
    static bool HasProfit();
    // During the tutorial the machine improvements wait for their lesson; with no state or no tutorial they are open.
    static bool IsMachineImprovementUnlocked();
    static bool IsMachineImprovementDone();

    // gameDateTime becomes now without the fraction of a second.
    void SetNewGameDateTime();
    // Drops the fraction of a second from a gameDateTime that has one.
    void ReInitGameDateTime();

    // False when the product was started before; otherwise records it and counts the start.
    bool AddOrderToStartedList(std::string_view orderId);
    // On the live state; false without one.
    static bool AddOrderToStartedListStatic(std::string_view orderId);
    bool IsOrderStarted(std::string_view orderId) const;
    // A save from before the started products were kept lists those of its running orders, each counted as
    // started; a failure is logged.
    void InitOrderStartedList();

    // The warehouse by model, the higher model first and empty cells last; cells of one model keep no set order.
    void ResortMachineStoreList();

    // Counts a completed trading order, up to TRADING_ORDER_COUNTER_MAX; returns the counter.
    std::int32_t IncTradingOrderCounter();

    // Fills the live state from the newest copy that reads whole, the mirror among them (SaveCopyChoice); files
    // that do not read are kept aside (CorruptCopies). Never throws; at worst the values on creation stay.
    void Load() override;
    // Throws, saying why, when stored bytes (a file as written, framed or not) are empty or hold no state that reads
    // whole; the state is not kept, and no hook runs.
    static void CheckStored(engine::ByteView stored);
    // Writes the main file, its mirror and the native backup under the save guard. Throws on failure, with the
    // guard as it was found.
    void Save() override;
    // Writes the backup file and its mirror; failures are logged and leave the previous backup in place.
    void SaveBkp();
    // The double backup is only ever read.
    void SaveDubleBkp() {}
    void DeleteNativeBkp();

    // The internal files directory: <data folder>/files on the desktop, created when missing; "" (logged) when it
    // cannot be had.
    static std::string GetPathNative();
    // "" when there is no internal files directory, so no native copy is read or written anywhere else.
    static std::string NativeBkpPath();
    std::string NativeBkpFileName() const;

    // A new state read from a cloud-save string (with or without its match-3 part). Throws when the save text is
    // not Base64, does not inflate, fails its checksum, holds no readable state or is larger than
    // DataCompressor::MAX_UNZIPPED_BYTES.
    static GameDataFromStr ResotreFromStr(std::string_view strData, bool decompresse);

    // Welcome-back stamps on the live state, in server time. The exit stamp is set when the player leaves, only
    // while the server time is known and no earlier exit is still waiting; a bonus stamp clears it, so each absence
    // offers one bonus.
    static void SetWelcomeBonusExitDT();
    static void SetWelcomeBonusDT(Currency currency);

    // Structure of the factory.
    std::vector<std::shared_ptr<WorkshopState>> workshopList;
    std::string curWorkshopId;
    // Hired staff standing in no workshop.
    std::vector<std::shared_ptr<ManState>> workersOutsideList;
    // The machine warehouse; InitDefault gives a new game its one empty cell, and cells are never taken away.
    std::vector<std::shared_ptr<MachineStoreCellState>> machineStoreList;
    // The running orders, in the order they were taken.
    std::vector<std::shared_ptr<OrderActiveState>> orderActiveList;
    // Products of which an order has finished, and products ever started.
    std::vector<std::string> orderDoneList;
    std::vector<std::string> orderStartedList;
    std::int32_t doneOrderCounter = 0;
    std::int32_t startedOrderCounter = 0;
    std::int32_t pTaskStateNewProductDoneCounter = 0;
    // Banked production speed-up seconds.
    float productionSpeedUpTime = 0.0f;
    // Unlocked products with their quality levels, and the running researches.
    std::shared_ptr<ResearchDataManager> researchDataManager;
    // The finished goods of every running order and the store's cells.
    std::shared_ptr<ProductStoreDataManager> productStoreDataManager;
    // The nine head employees.
    std::shared_ptr<HeadEmplDataManager> headEmplDataManager;
    // The hiring pool, and the latest advances of the payday calendar (at most SalaryLog::MAX_LOG_LEN).
    std::shared_ptr<HRDataManager> hrDataManager;
    // The day's and the last 30 days' income, costs, finished cycles and machine wear.
    std::shared_ptr<FactoryStatsManager> factoryStatsManager;
    std::vector<std::shared_ptr<SalaryLog>> salaryLogList;
    // The notification centre's messages.
    std::shared_ptr<NotifCenterDataManager> notifCenterDataManager;
    // The one-time hints shown.
    std::shared_ptr<StoryStateHintManager> hintManager;
    // The ids of the last granted store purchases.
    std::shared_ptr<IAPLog> iapLog;
    // The daily reward.
    std::shared_ptr<EveryDayRewardState> everyDayRewardState;
    // The player tasks of the day, the week, the month and play time.
    std::shared_ptr<PlayerTaskManager> playerTaskManager;
    // The special offers' stage timer and rotation.
    std::shared_ptr<SpecOfferManager> specOfferManager;
    // The player's leaderboard positions and their histories.
    std::shared_ptr<RatingStatsManager> ratingStatsManager;

    std::shared_ptr<PlayerState> playerState;
    // Messages waiting for the modal dialog.
    std::vector<std::string> messageQueue;
    // The tutorial: each lesson and trigger under its class name, and the main engineer's waiting messages (those
    // of the W0 queue wait until no window is open). The queues hold the registry's own states.
    engine::Dictionary<std::string, std::shared_ptr<StoryState>> storyStateList;
    engine::Dictionary<std::shared_ptr<StoryState>, StoryState::MessageType> storyStateMessageQueue;
    engine::Dictionary<std::shared_ptr<StoryState>, StoryState::MessageType> storyStateMessageQueueW0;

    // Times. The smallest date-time means never.
    engine::DateTime saveDateTime;
    engine::DateTime lastUpdateTick;
    // The save's date for cloud-save comparisons, whole seconds.
    engine::DateTime gameDateTime;
    engine::DateTime startGame;
    engine::DateTime lastSalaryPaymentDateTime;
    engine::DateTime feedbackLater;
    engine::DateTime advertLastTime;
    engine::DateTime welcomeBackBonusAgDT;
    engine::DateTime welcomeBackBonusAuDT;
    engine::DateTime welcomeBackBonusRbDT;
    engine::DateTime welcomeBackBonusExitDT;
    engine::DateTime lastPlayerNameChangeRequest;
    engine::DateTime lastGetPlayerRatingValuesRequest;
    // Seconds from startGame to reaching the leaderboard's level.
    double ratingLevelTime = 0.0;

    // Counters, identities and values.
    std::int32_t currentVersion = 0;
    std::int32_t playTimeCounter = 0;
    std::vector<std::int32_t> retantionSentList;
    std::int32_t rewardedAdvertDayCounterRub = 0;
    std::int32_t rewardedAdvertDayCounterGold = 0;
    std::int32_t rewardedAdvertDayCounterRb = 0;
    std::int32_t tradingOrderCounter = 0;
    std::int32_t efficiencyRatingValue = 0;
    std::int32_t profitGoldRatingValue = 0;
    std::int32_t profitRubRatingValue = 0;
    std::int32_t efficiencyRatingDiff = 0;
    std::int32_t profitGoldRatingDiff = 0;
    std::int32_t profitRubRatingDiff = 0;
    std::string lastSavedDataPlayerId;
    std::string trafficSourceURL;
    // Kept in the record for older saves; nothing uses them.
    std::int64_t gameNum = 0;
    std::int32_t wsCounterMessage = 0;

    // Flags: the first start, the tutorial, premium services, salaries, one-time hints, one-time repairs, release
    // migrations still to run and the trading game's own tutorial.
    bool isFirstRun = false;
    bool isEducationActive = false;
    bool isEduTriggerActive = false;
    bool isOrderPorfitLocked = false;
    bool isProductStoreLocked = false;
    bool isEduLastInfoShown = false;
    bool isPremiumRepairServiceActive = false;
    bool isPremiumRestoreServiceActive = false;
    bool workerSalaryIsPayd = false;
    bool engineerSalaryIsPayd = false;
    bool repairerSalaryIsPayd = false;
    bool paySalaryAllIsDone = false;
    bool botButtonsInfoShown = false;
    bool repairButtonInfoShown = false;
    bool fullDegradationMachineInfoShown = false;
    bool isPStoreCellSizeHintShown = false;
    bool isChangeEmplForMachineHintShown = false;
    bool isMachineToStoreHintShown = false;
    bool isStopProductionHintShown = false;
    bool wsTileListIsClear = false;
    bool checkMCnt = false;
    bool goldIndexationUpdate115 = false;
    bool showNewsUpdate115 = false;
    bool initRewardTaskUpdate116 = false;
    bool isTradingEduDone = false;
    bool isTradingEduProductFailedDone = false;
    bool isTradingEduToolDonePaint = false;
    bool isTradingEduToolDoneFurniture = false;
    bool isTradingEduToolDoneHandPaint = false;
    bool isTradingEduToolDoneLacquer = false;
    bool isTradingFirstSessionDone = false;

    static constexpr auto Fields = SAVED_TABLE(GameDataManager, AbstractDataSaveManager,
        SAVED_FIELD(GameDataManager, workshopList),
        SAVED_FIELD(GameDataManager, curWorkshopId),
        SAVED_FIELD(GameDataManager, workersOutsideList),
        SAVED_FIELD(GameDataManager, machineStoreList),
        SAVED_FIELD(GameDataManager, orderActiveList),
        SAVED_FIELD(GameDataManager, orderDoneList),
        SAVED_FIELD(GameDataManager, orderStartedList),
        SAVED_FIELD(GameDataManager, doneOrderCounter),
        SAVED_FIELD(GameDataManager, startedOrderCounter),
        SAVED_FIELD(GameDataManager, pTaskStateNewProductDoneCounter),
        SAVED_FIELD(GameDataManager, productionSpeedUpTime),
        SAVED_FIELD(GameDataManager, researchDataManager),
        SAVED_FIELD(GameDataManager, productStoreDataManager),
        SAVED_FIELD(GameDataManager, headEmplDataManager),
        SAVED_FIELD(GameDataManager, hrDataManager),
        SAVED_FIELD(GameDataManager, factoryStatsManager),
        SAVED_FIELD(GameDataManager, salaryLogList),
        SAVED_FIELD(GameDataManager, notifCenterDataManager),
        SAVED_FIELD(GameDataManager, hintManager),
        SAVED_FIELD(GameDataManager, iapLog),
        SAVED_FIELD(GameDataManager, everyDayRewardState),
        SAVED_FIELD(GameDataManager, playerTaskManager),
        SAVED_FIELD(GameDataManager, specOfferManager),
        SAVED_FIELD(GameDataManager, ratingStatsManager),
        SAVED_FIELD(GameDataManager, playerState),
        SAVED_FIELD(GameDataManager, messageQueue),
        SAVED_FIELD(GameDataManager, storyStateList),
        SAVED_FIELD(GameDataManager, storyStateMessageQueue),
        SAVED_FIELD(GameDataManager, storyStateMessageQueueW0),
        SAVED_FIELD(GameDataManager, saveDateTime),
        SAVED_FIELD(GameDataManager, lastUpdateTick),
        SAVED_FIELD(GameDataManager, gameDateTime),
        SAVED_FIELD(GameDataManager, startGame),
        SAVED_FIELD(GameDataManager, lastSalaryPaymentDateTime),
        SAVED_FIELD(GameDataManager, feedbackLater),
        SAVED_FIELD(GameDataManager, advertLastTime),
        SAVED_FIELD(GameDataManager, welcomeBackBonusAgDT),
        SAVED_FIELD(GameDataManager, welcomeBackBonusAuDT),
        SAVED_FIELD(GameDataManager, welcomeBackBonusRbDT),
        SAVED_FIELD(GameDataManager, welcomeBackBonusExitDT),
        SAVED_FIELD(GameDataManager, lastPlayerNameChangeRequest),
        SAVED_FIELD(GameDataManager, lastGetPlayerRatingValuesRequest),
        SAVED_FIELD(GameDataManager, ratingLevelTime),
        SAVED_FIELD(GameDataManager, currentVersion),
        SAVED_FIELD(GameDataManager, playTimeCounter),
        SAVED_FIELD(GameDataManager, retantionSentList),
        SAVED_FIELD(GameDataManager, rewardedAdvertDayCounterRub),
        SAVED_FIELD(GameDataManager, rewardedAdvertDayCounterGold),
        SAVED_FIELD(GameDataManager, rewardedAdvertDayCounterRb),
        SAVED_FIELD(GameDataManager, tradingOrderCounter),
        SAVED_FIELD(GameDataManager, efficiencyRatingValue),
        SAVED_FIELD(GameDataManager, profitGoldRatingValue),
        SAVED_FIELD(GameDataManager, profitRubRatingValue),
        SAVED_FIELD(GameDataManager, efficiencyRatingDiff),
        SAVED_FIELD(GameDataManager, profitGoldRatingDiff),
        SAVED_FIELD(GameDataManager, profitRubRatingDiff),
        SAVED_FIELD(GameDataManager, lastSavedDataPlayerId),
        SAVED_FIELD(GameDataManager, trafficSourceURL),
        SAVED_FIELD(GameDataManager, gameNum),
        SAVED_FIELD(GameDataManager, wsCounterMessage),
        SAVED_FIELD(GameDataManager, isFirstRun),
        SAVED_FIELD(GameDataManager, isEducationActive),
        SAVED_FIELD(GameDataManager, isEduTriggerActive),
        SAVED_FIELD(GameDataManager, isOrderPorfitLocked),
        SAVED_FIELD(GameDataManager, isProductStoreLocked),
        SAVED_FIELD(GameDataManager, isEduLastInfoShown),
        SAVED_FIELD(GameDataManager, isPremiumRepairServiceActive),
        SAVED_FIELD(GameDataManager, isPremiumRestoreServiceActive),
        SAVED_FIELD(GameDataManager, workerSalaryIsPayd),
        SAVED_FIELD(GameDataManager, engineerSalaryIsPayd),
        SAVED_FIELD(GameDataManager, repairerSalaryIsPayd),
        SAVED_FIELD(GameDataManager, paySalaryAllIsDone),
        SAVED_FIELD(GameDataManager, botButtonsInfoShown),
        SAVED_FIELD(GameDataManager, repairButtonInfoShown),
        SAVED_FIELD(GameDataManager, fullDegradationMachineInfoShown),
        SAVED_FIELD(GameDataManager, isPStoreCellSizeHintShown),
        SAVED_FIELD(GameDataManager, isChangeEmplForMachineHintShown),
        SAVED_FIELD(GameDataManager, isMachineToStoreHintShown),
        SAVED_FIELD(GameDataManager, isStopProductionHintShown),
        SAVED_FIELD(GameDataManager, wsTileListIsClear),
        SAVED_FIELD(GameDataManager, checkMCnt),
        SAVED_FIELD(GameDataManager, goldIndexationUpdate115),
        SAVED_FIELD(GameDataManager, showNewsUpdate115),
        SAVED_FIELD(GameDataManager, initRewardTaskUpdate116),
        SAVED_FIELD(GameDataManager, isTradingEduDone),
        SAVED_FIELD(GameDataManager, isTradingEduProductFailedDone),
        SAVED_FIELD(GameDataManager, isTradingEduToolDonePaint),
        SAVED_FIELD(GameDataManager, isTradingEduToolDoneFurniture),
        SAVED_FIELD(GameDataManager, isTradingEduToolDoneHandPaint),
        SAVED_FIELD(GameDataManager, isTradingEduToolDoneLacquer),
        SAVED_FIELD(GameDataManager, isTradingFirstSessionDone));

private:
    // Chooses persistentDataPath; oldPath is the directory the save was last found in.
    void ValidateSaveData(const std::string& oldPath);
    void CopySavedData2NewFolder(const std::string& oldPath, const std::string& newPath) const;
    // Moves one copy unless the new place has one already; a non-empty moveBkpFolder keeps an extra old copy there.
    void CopyDataFile(const std::string& from, const std::string& to, const std::string& moveBkpFolder) const;
    // True when the backup file holds the very bytes of the copy taken.
    bool LoadNewestCopy(const std::string& oldPath);
    enum class Installed { Whole, NoWallet, No };
    // No (logged) when the stored copy does not read with its migrations; NoWallet (logged, nothing installed) when
    // `needWallet` and it holds no playerState.
    Installed InstallCopy(std::string_view name, engine::ByteView stored, bool needWallet);
    // Writes a copy that stands in for the missing main file in its place; from the native backup it is reported.
    void RestoreMainFile(bool fromNative, const std::string& mainFile, engine::ByteView stored);
    // A report of the save's folders and copies with its code; oldPath and newPath as the case has them.
    static void SendPathError(std::string_view oldPath, std::string_view newPath, std::string_view message,
                              std::string_view code);
    // Where each save is copied for the native backup; "" when its folder cannot be had.
    std::string NativeCopyFile() const;
    std::optional<engine::DateTime> FrameSaveTime() const override { return saveDateTime; }
    // `backupHoldsLoaded`: the backup file already holds the very copy that was loaded, so it is not rewritten.
    void AfterLoad(bool backupHoldsLoaded);
    // Null entries leave workersOutsideList and nobody left in it is walking; a failure is logged and ends it.
    void TidyWorkersOutside();
    // Copies a read state's fields into this one.
    void Install(const GameDataManager& loaded);
    // Counts below 0 become 0 (the trading count stops at its maximum); banked and measured seconds that are not
    // finite or below 0 become 0; a save time before EARLIEST_DATE_TIME or after now becomes now. Each mended value
    // is logged.
    void MendLoadedValues();
    // Registry entries that hold no state of their key's class, and queued messages without a state or of a type
    // the game never writes, are dropped, logged; the rest keep their order.
    void MendStoryStates();
    // Null entries dropped and each workshop, machine, employee and running order kept in its first place only
    // (a warehouse cell holding a placed machine is emptied); an order's machines are the workshops' own records;
    // curWorkshopId names a workshop. Each mend logged.
    void KeepUniqueRecords();
    // A running order of an unknown product or with no machines is cancelled, which frees its machines and staff.
    void CancelOrdersThatCannotRun();
    // The last ticks bounded by the save's time, and running orders whose cycle was unknown timed again.
    void BoundTickedRecords();

    // Set when a load found copies but could read none: no backup or mirror is written until this run saves, so
    // that nothing overwrites what might still be recovered.
    static inline bool backupsHeld_ = false;
};
