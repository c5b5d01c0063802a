// The saved game's root: its values on creation, its place in the saved graph, the migrations of older saves by
// version, and its small helpers.
#include "core/save/GameDataManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/settings/SettingManager.h"
#include "core/tick/Timer.h"
#include "engine/object/GameObject.h"
#include "engine/serial/FieldCopy.h"
#include "engine/serial/Reader.h"
#include "engine/serial/RoundTripCheck.h"
#include "engine/serial/Writer.h"
#include "tests/core/save/GameDataTest.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Takes a new game's state through creation, writing, reading and its small helpers, with the same
// class registry for writer, reader and field copy. The migration tests give gameData an old
// version and telling values, then reload it; the migrations run during the read and change only
// the object read. Moving the test clock between saving and loading tells a time that was kept
// from one set by the load. Tests that empty the service locator still hold the state through the
// fixture's own pointer, so they can check that it was left alone.
const engine::serial::Registry& SavedClasses() { return AbstractDataSaveManager::ConstructBinaryFormatter(); }

// Written and read back as a save file would be, migrations included.
std::shared_ptr<GameDataManager> Reload(const GameDataManager& state) {
    // The result is a separate object and the state passed in keeps its values, so a test can
    // reload it again under another version without setting its fields anew.
    return engine::serial::Read<GameDataManager>(SavedClasses(), engine::serial::Write(SavedClasses(), state));
}

class GameDataManagerTest : public GameDataTest {
protected:
    // Reads the clock on each call: after AdvanceSeconds it gives the later time, so an expected
    // value depends on where in the test it is worked out.
    engine::DateTime Now() const { return Singleton::CurrentDateTime(); }
};

TEST_F(GameDataManagerTest, ANewGameStartsWithItsValuesOnCreation) {
    // The test clock stands at 12:00, before the first day's cut-off, so yesterday's payday counts as paid.
    const engine::DateTime now = Now();
    EXPECT_EQ(gameData->curWorkshopId, "1");
    ASSERT_NE(gameData->playerState, nullptr);
    EXPECT_EQ(gameData->playerState->Lvl(), 1);
    // A new state has no real version yet. Tests that reload it set one first, because the number
    // decides which migrations run.
    EXPECT_EQ(gameData->currentVersion, -1);
    EXPECT_EQ(gameData->saveDateTime, now);
    EXPECT_EQ(gameData->lastUpdateTick, now);
    EXPECT_EQ(gameData->welcomeBackBonusExitDT, now);
    EXPECT_EQ(gameData->lastSalaryPaymentDateTime, now.Date().AddDays(-1).AddHours(19));
    // The lowest date stands for "has not happened yet" in all of these fields.
    for (const engine::DateTime never :
         {gameData->gameDateTime, gameData->startGame, gameData->feedbackLater, gameData->advertLastTime,
          gameData->welcomeBackBonusAgDT, gameData->welcomeBackBonusAuDT, gameData->welcomeBackBonusRbDT,
          gameData->lastPlayerNameChangeRequest, gameData->lastGetPlayerRatingValuesRequest})
        EXPECT_EQ(never, engine::DateTime::MinValue());

    // Gathered in one list so that a single check covers them and a failure gives the index of the
    // flag that is off.
    const std::vector<bool> onFlags = {
        gameData->isFirstRun,          gameData->isEducationActive,         gameData->isEduTriggerActive,
        gameData->isOrderPorfitLocked, gameData->isProductStoreLocked,      gameData->isPremiumRepairServiceActive,
        gameData->isPremiumRestoreServiceActive, gameData->goldIndexationUpdate115, gameData->showNewsUpdate115,
        gameData->initRewardTaskUpdate116};
    EXPECT_THAT(onFlags, ::testing::Each(true));
    EXPECT_FALSE(gameData->isEduLastInfoShown);
    EXPECT_FALSE(gameData->wsTileListIsClear);
    EXPECT_FALSE(gameData->checkMCnt);
    EXPECT_FALSE(gameData->isTradingEduDone);
    EXPECT_EQ(gameData->tradingOrderCounter, 0);
    EXPECT_EQ(gameData->ratingLevelTime, 0);
    EXPECT_THAT(gameData->orderStartedList, IsEmpty());
    EXPECT_EQ(gameData->trafficSourceURL, "");
}

TEST_F(GameDataManagerTest, EverySavedClassOfTheGamePassesTheRoundTrip) {
    // The check goes by the registry, not by a list kept here, and returns the problems it found;
    // an empty result is a pass.
    EXPECT_THAT(engine::serial::CheckRoundTrips(SavedClasses()), IsEmpty());
}

TEST_F(GameDataManagerTest, ACurrentSaveReadsBackUnchangedAndCopiesIntoTheLiveState) {
    // Version 4 lies above the limit of each migration tested below. With version 3 the retention
    // list would come back empty and the exit time would be that of the load.
    gameData->currentVersion = GameDataManager::VERSION_4;
    gameData->playerState->SetMoneyGold(321);
    gameData->playerState->SetLvl(7);
    // Exactly the experience that completes level 7. A save up to version 2 would lose one point
    // here, so the value also shows that no cut took place.
    gameData->playerState->SetExperience(PlayerState::GetExp4LvlUp(7));
    gameData->retantionSentList = {1, 3};
    gameData->feedbackLater = Now().AddDays(2);
    gameData->welcomeBackBonusExitDT = Now().AddDays(-2);
    gameData->isPremiumRepairServiceActive = false;

    const auto loaded = Reload(*gameData);
    auto live = GameDataManager::Create();
    // The values must survive a second step, the copy into an object that already holds a new
    // game's values. The repair service shows that it overwrites them: it is on in the new object
    // and must end up off.
    engine::serial::CopyFields(SavedClasses(), *loaded, *live);
    EXPECT_EQ(live->playerState->MoneyGold(), 321);
    EXPECT_EQ(live->playerState->Experience(), PlayerState::GetExp4LvlUp(7));
    EXPECT_THAT(live->retantionSentList, ElementsAre(1, 3));
    EXPECT_EQ(live->feedbackLater, Now().AddDays(2));
    EXPECT_EQ(live->welcomeBackBonusExitDT, Now().AddDays(-2));
    EXPECT_FALSE(live->isPremiumRepairServiceActive);
    EXPECT_EQ(live->currentVersion, GameDataManager::VERSION_4);
}

TEST_F(GameDataManagerTest, AFullLevelOfExperienceIsCutBelowTheThresholdUpToVersion2) {
    struct Case {
        std::int32_t version;
        std::int32_t experience;
        std::int32_t loaded;
    };
    const std::int32_t threshold = PlayerState::GetExp4LvlUp(5);
    // Up to version 2, experience at or above the threshold becomes the threshold less one: both
    // the threshold itself and 50 more end there, while one less is left alone. From version 3 on
    // even 50 above stays. The version 0 row also shows that the reset of such saves leaves the
    // wallet's experience in place.
    const std::vector<Case> cases = {{2, threshold, threshold - 1},     {0, threshold + 50, threshold - 1},
                                     {2, threshold - 1, threshold - 1}, {3, threshold, threshold},
                                     {4, threshold + 50, threshold + 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "version " << c.version << ", experience " << c.experience);
        gameData->currentVersion = c.version;
        gameData->playerState->SetLvl(5);
        gameData->playerState->SetExperience(c.experience);
        const auto loaded = Reload(*gameData);
        EXPECT_EQ(loaded->playerState->Experience(), c.loaded);
        // The surplus is dropped, not turned into a level.
        EXPECT_EQ(loaded->playerState->Lvl(), 5);
    }
}

TEST_F(GameDataManagerTest, UpToVersion3TheRetentionListAndTheExitTimeStartAfresh) {
    gameData->retantionSentList = {1, 7};
    gameData->welcomeBackBonusExitDT = engine::DateTime::MinValue();
    gameData->currentVersion = GameDataManager::VERSION_3;
    // Sets the load 90 seconds after the state's creation, so an exit time of 12:01:30 can only
    // come from the migration.
    clock->AdvanceSeconds(90);
    const auto migrated = Reload(*gameData);
    EXPECT_THAT(migrated->retantionSentList, IsEmpty());
    EXPECT_EQ(migrated->welcomeBackBonusExitDT, Now());
    EXPECT_EQ(migrated->currentVersion, GameDataManager::VERSION_3) << "the load raises the version, not the hook";

    // The same state again: the first reload did not empty its list, so only the version differs
    // between the two halves.
    gameData->currentVersion = GameDataManager::VERSION_4;
    const auto kept = Reload(*gameData);
    EXPECT_THAT(kept->retantionSentList, ElementsAre(1, 7));
    EXPECT_EQ(kept->welcomeBackBonusExitDT, engine::DateTime::MinValue());
}

TEST_F(GameDataManagerTest, UpToVersion1ThePremiumServicesAreSwitchedOn) {
    // Both services are on in a new game, so they must be switched off first for the migration to
    // show.
    gameData->isPremiumRepairServiceActive = false;
    gameData->isPremiumRestoreServiceActive = false;
    gameData->currentVersion = GameDataManager::VERSION_1;
    // This flag is kept in the settings, not in the saved state, so it needs a known value before
    // the load.
    SettingManager::Instance().SetGetFreeCoinsWasShown(false);
    const auto migrated = Reload(*gameData);
    EXPECT_TRUE(migrated->isPremiumRepairServiceActive);
    EXPECT_TRUE(migrated->isPremiumRestoreServiceActive);
    EXPECT_FALSE(SettingManager::Instance().GetFreeCoinsWasShown()) << "only saves without a version see the offer";

    // Version 2 is the first to keep the player's choice, which fixes the limit between 1 and 2.
    gameData->currentVersion = GameDataManager::VERSION_2;
    const auto kept = Reload(*gameData);
    EXPECT_FALSE(kept->isPremiumRepairServiceActive);
    EXPECT_FALSE(kept->isPremiumRestoreServiceActive);
}

TEST_F(GameDataManagerTest, ASaveWithoutAVersionIsResetToAFreshStart) {
    // Saved at 12:00; loaded the next day at 20:00.
    gameData->currentVersion = 0;
    // Each value set from here on differs from the one expected after the reset, so a field the
    // reset missed would show.
    gameData->feedbackLater = Now().AddDays(3);
    gameData->lastPlayerNameChangeRequest = Now();
    gameData->lastGetPlayerRatingValuesRequest = Now();
    gameData->advertLastTime = Now();
    gameData->ratingLevelTime = 99;
    gameData->isFirstRun = false;
    gameData->rewardedAdvertDayCounterRub = 4;
    gameData->rewardedAdvertDayCounterGold = 5;
    gameData->rewardedAdvertDayCounterRb = 6;
    gameData->botButtonsInfoShown = true;
    gameData->repairButtonInfoShown = true;
    gameData->fullDegradationMachineInfoShown = true;
    gameData->wsTileListIsClear = true;
    SettingManager::Instance().SetGetFreeCoinsWasShown(false);
    // 32 hours are 115,200 seconds: from 12:00 to 20:00 the next day, past that day's 19:00
    // payday.
    clock->AdvanceSeconds(32 * 3600);

    const auto migrated = Reload(*gameData);
    for (const engine::DateTime never : {migrated->feedbackLater, migrated->lastPlayerNameChangeRequest,
                                         migrated->lastGetPlayerRatingValuesRequest, migrated->advertLastTime})
        EXPECT_EQ(never, engine::DateTime::MinValue());
    EXPECT_EQ(migrated->ratingLevelTime, 0);
    EXPECT_TRUE(migrated->isFirstRun);
    // At 20:00 today's payday counts as paid, where creation at 12:00 took the day before's.
    // Otherwise the load would leave a payment due at once.
    EXPECT_EQ(migrated->lastSalaryPaymentDateTime, Now().Date().AddHours(19));
    // The time of the load, not the 12:00 at which the state was saved.
    EXPECT_EQ(migrated->saveDateTime, Now());
    EXPECT_EQ(migrated->rewardedAdvertDayCounterRub, 0);
    EXPECT_EQ(migrated->rewardedAdvertDayCounterGold, 0);
    // The reset covers the first two counters only; this one keeps its 6.
    EXPECT_EQ(migrated->rewardedAdvertDayCounterRb, 6);
    EXPECT_FALSE(migrated->botButtonsInfoShown);
    EXPECT_FALSE(migrated->repairButtonInfoShown);
    EXPECT_FALSE(migrated->fullDegradationMachineInfoShown);
    EXPECT_FALSE(migrated->wsTileListIsClear);
    EXPECT_TRUE(migrated->isPremiumRepairServiceActive);
    EXPECT_TRUE(SettingManager::Instance().GetFreeCoinsWasShown());
}

TEST_F(GameDataManagerTest, ASaveWithoutAWalletStillMigrates) {
    // Version 2 falls within the experience cut, which works on the wallet, so that step has to
    // pass over a missing one. The later migration of the retention list must still run.
    gameData->playerState.reset();
    gameData->currentVersion = GameDataManager::VERSION_2;
    const auto migrated = Reload(*gameData);
    // The migration does not make up a wallet; the null comes through as it was saved.
    EXPECT_EQ(migrated->playerState, nullptr);
    EXPECT_THAT(migrated->retantionSentList, IsEmpty());
}

TEST_F(GameDataManagerTest, TheLoadRaisesOldVersionsOnly) {
    for (const std::int32_t version : {-1, 0, 3}) {
        gameData->currentVersion = version;
        gameData->InitCurrentVersion();
        EXPECT_EQ(gameData->currentVersion, GameDataManager::CurrentVersion());
    }
    // The call raises a low number but does not lower a high one: 5 stays 5.
    gameData->currentVersion = 5;
    gameData->InitCurrentVersion();
    EXPECT_EQ(gameData->currentVersion, 5);
}

TEST_F(GameDataManagerTest, TheTradingOrderCounterStopsAt1000) {
    struct Case {
        std::int32_t before;
        std::int32_t after;
    };
    // The step from 999 reaches the maximum and the next one changes nothing. A count already past
    // it, 1500, is neither raised nor brought down here.
    for (const Case c : {Case{0, 1}, Case{200, 201}, Case{999, 1000}, Case{1000, 1000}, Case{1500, 1500}}) {
        gameData->tradingOrderCounter = c.before;
        EXPECT_EQ(gameData->IncTradingOrderCounter(), c.after) << c.before;
        EXPECT_EQ(gameData->tradingOrderCounter, c.after);
    }
}

TEST_F(GameDataManagerTest, AProductIsRecordedAsStartedOnce) {
    EXPECT_FALSE(gameData->IsOrderStarted("Stool"));
    // True means that the name was new. The repeated call returns false and adds no second entry.
    EXPECT_TRUE(gameData->AddOrderToStartedList("Stool"));
    EXPECT_FALSE(gameData->AddOrderToStartedList("Stool"));
    // The static form finds the state through the locator, so "Shelf" lands in the same list,
    // after "Stool".
    EXPECT_TRUE(GameDataManager::AddOrderToStartedListStatic("Shelf"));
    EXPECT_THAT(gameData->orderStartedList, ElementsAre("Stool", "Shelf"));
    EXPECT_TRUE(gameData->IsOrderStarted("Stool"));

    // With no live state the static form has nowhere to record the name and answers false.
    Singleton::Instance().gameDataManager.reset();
    EXPECT_FALSE(GameDataManager::AddOrderToStartedListStatic("Table"));
}

TEST_F(GameDataManagerTest, TheTrafficSourceNeedsALiveState) {
    GameDataManager::SetTrafficSourceURL("ads");
    EXPECT_EQ(GameDataManager::TrafficSourceURL(), "ads");
    EXPECT_EQ(gameData->trafficSourceURL, "ads");

    // This drops only the locator's pointer. The fixture still owns the state, which lets the last
    // line check that "other" did not reach it.
    Singleton::Instance().gameDataManager.reset();
    EXPECT_TRUE(GameDataManager::IsNull());
    GameDataManager::SetTrafficSourceURL("other");
    EXPECT_EQ(GameDataManager::TrafficSourceURL(), "");
    EXPECT_EQ(gameData->trafficSourceURL, "ads");
}

TEST_F(GameDataManagerTest, TheGameDateKeepsWholeSeconds) {
    // Three quarters of a second tell cutting from rounding: 12:00:00.75 must give 12:00:00, not
    // 12:00:01.
    clock->AdvanceSeconds(0.75);
    gameData->SetNewGameDateTime();
    EXPECT_EQ(gameData->gameDateTime, Now().TruncateToSeconds());
    EXPECT_EQ(gameData->gameDateTime.Millisecond(), 0);

    // A date that was never set must stay unset; only one that is set loses its fraction below.
    gameData->gameDateTime = engine::DateTime::MinValue();
    gameData->ReInitGameDateTime();
    EXPECT_EQ(gameData->gameDateTime, engine::DateTime::MinValue());
    gameData->gameDateTime = Now();
    gameData->ReInitGameDateTime();
    EXPECT_EQ(gameData->gameDateTime, Now().TruncateToSeconds());
}

TEST_F(GameDataManagerTest, EveryTickStampsTheTickTime) {
    auto& timer = engine::GameObject::Create("timer").AddComponent<Timer>();
    // Moves the clock off the creation time, which lastUpdateTick already holds, so the new stamp
    // must come from the tick.
    clock->AdvanceSeconds(42);
    timer.UpdateStates();
    EXPECT_EQ(gameData->lastUpdateTick, Now());

    // A tick can come while no game is loaded. It must pass without the timer's error line in the
    // log.
    Singleton::Instance().gameDataManager.reset();
    timer.UpdateStates();
    EXPECT_FALSE(log.Contains("Ошибка в таймере"));
}

}  // namespace
}  // namespace core::testing
