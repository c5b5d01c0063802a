// The daily reward on the device-clock stand-in for the server time: the first visit, each next day's reward and
// window, rewards piling up until the window closes, a server clock behind the anchor, the last days in rubies,
// and a saved record out of its ranges.
#include <gtest/gtest.h>

#include <string>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/server/ServerTimeManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/tick/TimerController.h"
#include "core/lang/LangManager.h"
#include "core/utils/CoreUtils.h"
#include "economy/reward/EveryDayRewardState.h"
#include "engine/prefs/Preferences.h"
#include "windows/reward/EveryDayRewardManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/FormCheck.h"
#include "engine/look/Theme.h"
#include "tests/support/GameTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "windows/reward/MEMessageEveryDayRewardController.h"
#include "windows/reward/RewardWindows.h"

namespace economy::testing {
namespace {

// Drives the daily reward through its three steps: a day check that counts the day, the window
// that shows the pending reward, and the closing that pays it into the wallet.
class EveryDayRewardStateTest : public joinery::testing::GameTest {
protected:
    EveryDayRewardStateTest() {
        Singleton::Instance().gameDataManager = gameData;
        // Balances start at zero, so that a later balance is exactly the sum of what was paid.
        wallet.SetMoneyRUB(0.0);
        wallet.SetMoneyGold(0.0);
        wallet.SetMoneyRb(0.0);
        services.AddComponent<TimerController>();
        UiWindows::Register(theme);
        RewardWindows::Register(theme);
        InfoActionDialogController::Build(theme, canvas);
        RewardWindows::Build(theme, canvas);
        Step(0.0f);
        // Asked for once up front so that a server time is at hand; without one the check counts
        // no day.
        serverTime.GetCurrentServerTime();
    }

    EveryDayRewardState& State() { return *gameData->everyDayRewardState; }
    static MEMessageEveryDayRewardController& Window() { return *MEMessageEveryDayRewardController::Instance(); }
    // Just past the device's next midnight, then the day check as at a start.
    void NextDay() {
        const engine::DateTime now = Singleton::CurrentDateTime();
        // At 15:00 there are 32400 s left, so the clock moves by 32460 s to 00:01. The extra
        // minute keeps the check clear of midnight itself, and the frame after it lets the window
        // open.
        clock->AdvanceSeconds((Singleton::BeginOfNextDay(now) - now).TotalSeconds() + 60.0);
        EveryDayRewardState::ActivateIfLoaded(false);
        Step(0.1f);
    }
    void Close() {
        Window().CloseWindow();
        // Forty frames of 0.05 s, two seconds in all, let the closing finish before the wallet is
        // read or the next day begins.
        for (int frame = 0; frame < 40; ++frame) Step(0.05f);
    }

    // The order of these members matters: the wallet refers into the game data, and the settings
    // and server time are added to the services object.
    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    PlayerState& wallet = *gameData->playerState;
    engine::Theme theme;
    engine::GameObject& services = engine::GameObject::Create("Services");
    RemoteConfigManager& config = services.AddComponent<RemoteConfigManager>();
    ServerTimeManager& serverTime = services.AddComponent<ServerTimeManager>();
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
};

TEST_F(EveryDayRewardStateTest, TheFirstVisitAnchorsAndPaysNothingAndTheNextDayPaysItsSilverOnClosing) {
    ASSERT_TRUE(serverTime.IsServerDateTimeInited()) << "the device clock stands in";
    // The first check only records the time from which days are counted. The level is 1 but
    // nothing is pending, so no window opens.
    EveryDayRewardState::ActivateIfLoaded(false);
    EXPECT_EQ(State().RewardLvlInt(), 1);
    EXPECT_FALSE(State().HasReward());
    EXPECT_TRUE(State().IsRewardServerTimeInited());
    Step(0.1f);
    EXPECT_FALSE(Window().IsActive());

    // The same day again makes no day.
    clock->AdvanceSeconds(60.0);
    EveryDayRewardState::ActivateIfLoaded(false);
    EXPECT_EQ(State().RewardDayCnt(), 0);

    // Any count other than zero would do; it only has to be seen falling back to 0 on the new day.
    gameData->rewardedAdvertDayCounterGold = 4;
    NextDay();
    EXPECT_EQ(State().RewardDayNum(), 1);
    EXPECT_EQ(State().CurrentRubReward(), 5000);
    EXPECT_TRUE(Window().IsActive());
    EXPECT_EQ(gameData->rewardedAdvertDayCounterGold, 0) << "the store's advert counters start anew";
    Close();
    EXPECT_EQ(wallet.MoneyRUB(), 5000.0);
    EXPECT_FALSE(State().HasReward());
    EXPECT_FALSE(Window().IsActive());
}

TEST_F(EveryDayRewardStateTest, FiveSilverDaysThenGoldAndTwoDaysBeforeClosingPayTheirSum) {
    EveryDayRewardState::ActivateIfLoaded(false);
    for (int day = 1; day <= 5; ++day) {
        NextDay();
        Close();
    }
    // The silver doubles daily, 155000 in all after five days. Closing after each day keeps the
    // sums apart, so a day paid twice or left out would show.
    EXPECT_EQ(wallet.MoneyRUB(), 5000.0 + 10000.0 + 20000.0 + 40000.0 + 80000.0);
    NextDay();
    EXPECT_EQ(State().CurrentGoldReward(), 10);
    // Left open across midnight: the next day adds to what is pending and the open window redraws.
    NextDay();
    // Day six brings 10 gold and day seven 20. As the first was not yet paid out, 30 are pending,
    // and one closing pays them together.
    EXPECT_EQ(State().CurrentGoldReward(), 30);
    // Index 6 is the seventh tile; its day must have moved on to 7 although the window was never
    // reopened.
    EXPECT_EQ(Window().windowTileIniterEveryDayRewardArray[6]->currentRewardDay, 7);
    Close();
    EXPECT_EQ(wallet.MoneyGold(), 30.0);
}

TEST_F(EveryDayRewardStateTest, AServerClockBehindTheAnchorReAnchorsWithoutADay) {
    EveryDayRewardState::ActivateIfLoaded(false);
    // Puts the anchor three days ahead, as after a server clock set back. The check must bring it
    // back to the present without granting a day; were it left there, rewards would stop until the
    // clock had caught up.
    State().rewardServerTime = Singleton::CurrentServerTime().AddDays(3);
    EveryDayRewardState::ActivateIfLoaded(false);
    EXPECT_EQ(State().RewardDayCnt(), 0);
    EXPECT_FALSE(State().HasReward());
    EXPECT_LE(State().rewardServerTime, Singleton::CurrentServerTime());
    NextDay();
    EXPECT_EQ(State().RewardDayCnt(), 1) << "days count again from the new anchor";
}

TEST_F(EveryDayRewardStateTest, TheRewardTableAndTheLastDaysInRubies) {
    // The rows sit at the edges: silver ends with day 5, gold runs from 6 to 25, rubies from 26 to
    // 30. Days 0 and 31 lie outside and are worth nothing, yet still report the currency of the
    // nearest range.
    const struct {
        std::int32_t day;
        std::int32_t value;
        Currency currency;
    } table[] = {{0, 0, Currency::RUB},     {1, 5000, Currency::RUB}, {5, 80000, Currency::RUB},
                 {6, 10, Currency::Gold},   {25, 200, Currency::Gold}, {26, 1, Currency::Rb},
                 {30, 5, Currency::Rb},     {31, 0, Currency::Rb}};
    for (const auto& row : table) {
        EXPECT_EQ(EveryDayRewardState::GetRewardValueByDayNum(row.day), row.value) << row.day;
        EXPECT_EQ(EveryDayRewardState::GetRewardCurrency(row.day), row.currency) << row.day;
    }
    // Jumps to the last level directly. The next day pays 5 rubies, and the day after pays 5 again
    // because the level cannot rise past 30, which makes the 10 at the end.
    State().rewardLvlInt = 30;
    EveryDayRewardState::ActivateIfLoaded(false);
    NextDay();
    EXPECT_EQ(State().RewardDayNum(), 30);
    EXPECT_EQ(State().CurrentRbReward(), 5);
    Close();
    NextDay();
    EXPECT_EQ(State().RewardLvlInt(), EveryDayRewardState::MAX_DAY_NUM) << "it stays on the last day";
    EXPECT_EQ(State().CurrentRbReward(), 5);
    Close();
    EXPECT_EQ(wallet.MoneyRb(), 10.0);
}

TEST_F(EveryDayRewardStateTest, ASavedRecordOutOfItsRangesIsHeldInThem) {
    // Three fields are out of range and one is sound. Level 40 is cut to the last day, 90000 s to
    // the 86400 of one day, and text that is no number counts as 0, while the 20 gold must pass
    // through unchanged.
    EveryDayRewardState saved;
    saved.rewardLvlInt = 40;
    saved.rewardSecToNextDay = 90000;
    saved.currentRubRewardStr = "not a number";
    saved.SetCurrentGoldReward(20);
    saved.OnDeserialized();
    EXPECT_EQ(saved.RewardLvlInt(), EveryDayRewardState::MAX_DAY_NUM);
    EXPECT_EQ(saved.rewardSecToNextDay, 86400);
    EXPECT_EQ(saved.CurrentRubReward(), 0);
    EXPECT_EQ(saved.CurrentGoldReward(), 20);
}

TEST_F(EveryDayRewardStateTest, ASaveWithoutTheRecordAndANewGameEachGetOne) {
    EXPECT_NE(GameDataManager::Create()->everyDayRewardState, nullptr);
    // Built directly and not through Create, then given the step that follows loading, which has
    // to supply the record a save lacks.
    GameDataManager loaded;
    loaded.OnDeserialized();
    EXPECT_NE(loaded.everyDayRewardState, nullptr);
}

TEST_F(EveryDayRewardStateTest, OfflineOnANewDayAWarningButtonStandsInForTheReward) {
    EveryDayRewardState::ActivateIfLoaded(false);
    EveryDayRewardManager& manager = *EveryDayRewardManager::Instance();
    engine::UIButton& warning = *manager.rewardSceneButton;
    Step(0.3f);
    EXPECT_FALSE(warning.GetGameObject().ActiveSelf());
    engine::Preferences::SetInt(Zorv::Core::CoreUtils::HAS_INTERNET_PREFS_NAME, 0);
    // Offline alone is not the case tested: the last visit is also moved to yesterday, so that a
    // new day is due which cannot be checked.
    State().lastVisitDate = Singleton::CurrentDateTime().AddDays(-1);
    Step(0.3f);
    ASSERT_TRUE(warning.GetGameObject().ActiveSelf());
    // The button grants nothing; it opens the message dialog with the warning text.
    warning.OnClick().Invoke();
    const InfoActionDialogController& dialog = *InfoActionDialogController::Instance();
    EXPECT_EQ(dialog.messageText->GetText(), LangManager::Translate(EveryDayRewardManager::WARNING_LABEL));
    // Only the connection is restored here, and that is enough for the button to go away within
    // the next 0.3 s.
    engine::Preferences::SetInt(Zorv::Core::CoreUtils::HAS_INTERNET_PREFS_NAME, 1);
    Step(0.3f);
    EXPECT_FALSE(warning.GetGameObject().ActiveSelf());
}

TEST_F(EveryDayRewardStateTest, ACheckThatWaitedForTheServerTimeOpensTheWindowOnceTheScreenIsQuiet) {
    EveryDayRewardState::ActivateIfLoaded(false);
    // Forgets the server time, so the check that follows has nothing to measure the new day by.
    serverTime.ResetIsInited();
    const engine::DateTime now = Singleton::CurrentDateTime();
    clock->AdvanceSeconds((Singleton::BeginOfNextDay(now) - now).TotalSeconds() + 60.0);
    EveryDayRewardState::CheckReward();
    EXPECT_EQ(State().RewardDayCnt(), 0) << "no day without the server time";
    // The check is put off, not lost: the manager keeps this flag and makes up for it once the
    // time is known.
    EXPECT_TRUE(EveryDayRewardManager::Instance()->checkReward);
    serverTime.RunServerTimeRequestMain();
    // The answer alone opens nothing; the waiting check is taken up in the frames after it, which
    // count the day and show the window.
    Step(0.1f);
    Step(0.2f);
    EXPECT_EQ(State().RewardDayCnt(), 1);
    EXPECT_TRUE(Window().IsActive());
}

TEST_F(EveryDayRewardStateTest, TheDailyRewardAndWelcomeBackWindowsFitEveryScreen) {
    // An empty list means no complaint about the windows registered with this theme; on failure
    // the list itself is printed.
    EXPECT_TRUE(engine::form::FormCheck::Registered(theme).empty())
        << ::testing::PrintToString(engine::form::FormCheck::Registered(theme));
}

}  // namespace
}  // namespace economy::testing
