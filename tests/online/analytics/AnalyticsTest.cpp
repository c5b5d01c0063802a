// Analytics with recording services: the custom events' parameters and their fallbacks, the second service's
// readiness queue, the retention days, and the social SDK's start and retries.
#include "online/analytics/AnalyticsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/settings/SettingManager.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "factory/MachineDescription.h"
#include "match3/meta/Match3DataManager.h"
#include "online/analytics/FacebookSDKManager.h"
#include "online/analytics/FirebaseController.h"
#include "tests/core/save/GameDataTest.h"
#include "tests/support/ScriptedAnalytics.h"

namespace online::testing {
namespace {

using joinery::testing::ScriptedAnalytics;

// Keys are taken in the order the event holds them, so a comparison with a list checks their order
// as well as their presence.
std::vector<std::string> Keys(const AnalyticsEventData& data) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : data) keys.push_back(key);
    return keys;
}

// ADD_FAILURE marks the test as failed but does not stop it, so a value must still be returned.
// The static one outlives the call, which a reference to a local would not.
const AnalyticsValue& ValueOf(const AnalyticsEventData& data, std::string_view key) {
    for (const auto& [name, value] : data)
        if (name == key) return value;
    static const AnalyticsValue missing = std::string("<missing>");
    ADD_FAILURE() << "no key " << key;
    return missing;
}

// Tests call the controllers and then read what the recording services in `scripted` were sent; no
// event leaves the process.
class AnalyticsTest : public core::testing::GameDataTest {
protected:
    AnalyticsTest() {
        engine::GameObject& services = engine::GameObject::Create("Services");
        analytics = &services.AddComponent<AnalyticsController>();
        services.AddComponent<FirebaseController>();
        // One frame lets both components start before the test body uses them.
        Step();
    }

    // Only for use after an event has gone out: the expectation reports an empty list but does not
    // stop the call to back().
    const joinery::testing::RecordingCustomEvents::Sent& Last() {
        EXPECT_FALSE(scripted.customEvents.sent.empty());
        return scripted.customEvents.sent.back();
    }

    // As a member it is built before the constructor's body runs, so the recording services are in
    // place when the controllers are added.
    ScriptedAnalytics scripted;
    AnalyticsController* analytics = nullptr;
};

TEST_F(AnalyticsTest, LevelUpCarriesTheFiveKeysInOrderEvenWithoutWorkshops) {
    // With no workshops the count must still be sent, as the number 0, and not be left out of the
    // event.
    gameData->workshopList.clear();
    wallet.SetLvl(1);
    analytics->LvlUpCustomEvent();
    ASSERT_EQ(scripted.customEvents.Names(), std::vector<std::string>{"PlayerLvlUp"});
    const AnalyticsEventData& data = scripted.customEvents.sent.back().data;
    EXPECT_EQ(Keys(data),
              (std::vector<std::string>{"PlayerGold", "PlayerRub", "PlayerLvl", "WorkshopCount", "MachinesCount"}));
    // Comparing variants compares the held type too, so this asks for an integer 0; a double or a
    // text would not match.
    EXPECT_EQ(ValueOf(data, "WorkshopCount"), AnalyticsValue(0));
    EXPECT_EQ(ValueOf(data, "PlayerLvl"), AnalyticsValue(1));
    // Only the type of the gold is checked, so the test does not depend on how much the wallet
    // holds at the start.
    EXPECT_TRUE(std::holds_alternative<double>(ValueOf(data, "PlayerGold")));
}

TEST_F(AnalyticsTest, AFailedLookupBecomesATextAndTheEventStillGoes) {
    // Without a player state the three player values cannot be looked up. The product id comes
    // from the argument and is not affected.
    gameData->playerState.reset();
    analytics->StartProductEvent("Stool");
    ASSERT_EQ(scripted.customEvents.Names(), std::vector<std::string>{"StartProductFirstTime"});
    const AnalyticsEventData& data = scripted.customEvents.sent.back().data;
    EXPECT_EQ(Keys(data), (std::vector<std::string>{"PlayerGold", "PlayerRub", "PlayerLvl", "ProductId"}));
    // The text names the key that failed, so the event keeps its full set of keys and shows which
    // value is not real.
    EXPECT_EQ(ValueOf(data, "PlayerGold"), AnalyticsValue(std::string("CATCH GetValueByKey(PlayerGold)")));
    EXPECT_EQ(ValueOf(data, "ProductId"), AnalyticsValue(std::string("Stool")));
    // A key nobody knows gets a different text from a failed lookup, and a missing key is treated
    // as an unknown one.
    EXPECT_EQ(AnalyticsController::GetValueByKey("Nothing"), AnalyticsValue(std::string("Unknown key error")));
    EXPECT_EQ(AnalyticsController::GetValueByKey(std::nullopt), AnalyticsValue(std::string("Unknown key error")));
}

TEST_F(AnalyticsTest, OnlyASpecialOfferPurchaseIsReported) {
    MachineDescription model(MachineDescription::KindOfMachine::BandSawmill, MachineDescription::TypeOfMachine::KO2);
    model.itemId = "KO2";
    analytics->BuySpecOferEvent(model);
    EXPECT_TRUE(scripted.customEvents.sent.empty());
    // The same model is sent again with only this flag changed, so the flag alone decides whether
    // the purchase is reported.
    model.isSpecOffer = true;
    analytics->BuySpecOferEvent(model);
    ASSERT_EQ(scripted.customEvents.Names(), std::vector<std::string>{"BuySpecOffer"});
    EXPECT_EQ(ValueOf(Last().data, "ItemName"), AnalyticsValue(std::string("KO2")));
}

TEST_F(AnalyticsTest, Match3KeysNameTheLoopAndTheLevel) {
    // The loop counter is the first number in the level keys: loop 2 and level 7 give "Lvl_2_7".
    Match3DataManager::Instance().loopCounter = 2;
    analytics->Match3EventLoseLvl(7, false);
    EXPECT_EQ(Keys(Last().data), std::vector<std::string>{"Lvl_2_7"});
    analytics->Match3EventLoseLvl(7, true);
    // The second argument adds a key that carries the level without the loop. A win adds its stars
    // to the loop and level instead, so 3 stars on level 12 give "Lvl_2_12_Star_3".
    EXPECT_EQ(Keys(Last().data), (std::vector<std::string>{"Lvl_2_7", "LvlSpendAll_7"}));
    analytics->Match3EventWinLvl(12, 3);
    EXPECT_EQ(Keys(Last().data), (std::vector<std::string>{"Lvl_2_12", "Lvl_2_12_Star_3"}));
    EXPECT_EQ(ValueOf(Last().data, "Lvl_2_12"), AnalyticsValue(1));
}

TEST_F(AnalyticsTest, WaitingEventsGoOnceInOrderWhenTheServiceIsReady) {
    // The check has to be still running here; otherwise the events below would not be waiting and
    // the test would show nothing about the queue.
    ASSERT_TRUE(scripted.userEvents.Checking());
    // Of the levels 1, 2, 25 and 26 only 2 and 25 reach the service, which pins both ends of the
    // reported range. The counter event between them shows that the order is kept across kinds of
    // event.
    FirebaseController::LogEventLevelUp(1);
    FirebaseController::LogEventLevelUp(2);
    FirebaseController::LogEvent("TradingOrderCounter", "OrderDoneNum", 4);
    FirebaseController::LogEventLevelUp(25);
    FirebaseController::LogEventLevelUp(26);
    EXPECT_TRUE(scripted.userEvents.sent.empty());

    scripted.userEvents.FinishCheck(true);
    const std::vector<std::string> sent{"LevelUp_2", "TradingOrderCounter OrderDoneNum=4", "LevelUp_25"};
    EXPECT_EQ(scripted.userEvents.sent, sent);
    EXPECT_EQ(scripted.userEvents.userId, SettingManager::DeviceUniqueIdentifier());
    FirebaseController::LogEvent("RewardedFinishQuor");
    // A queue that was not emptied when the check finished would send its three events again with
    // this one, and the size would grow by more than 1.
    EXPECT_EQ(scripted.userEvents.sent.size(), sent.size() + 1) << "nothing waiting is sent twice";
    EXPECT_EQ(scripted.userEvents.sent.back(), "RewardedFinishQuor");
}

TEST_F(AnalyticsTest, AFailedCheckDropsWhatWaitsAndWhatComesAfter) {
    FirebaseController::LogEvent("BuySpecOfer");
    scripted.userEvents.FinishCheck(false);
    // One event was logged before the failed check and one comes after it, so both the waiting
    // queue and the direct path are covered.
    FirebaseController::LogEvent("RewardedFinishQuor");
    EXPECT_TRUE(scripted.userEvents.sent.empty());
    EXPECT_FALSE(FirebaseController::Instance()->FirebaseInitialized());
}

TEST_F(AnalyticsTest, TheWaitingQueueKeepsTheNewestThousand) {
    // The loop includes its upper bound and so logs one event more than the queue holds: N runs
    // from 0 to 1000, and N=0, the oldest, has to give way.
    for (int i = 0; i <= static_cast<int>(FirebaseController::MAX_QUEUED); ++i)
        FirebaseController::LogEvent("Counter", "N", i);
    scripted.userEvents.FinishCheck(true);
    ASSERT_EQ(scripted.userEvents.sent.size(), FirebaseController::MAX_QUEUED);
    EXPECT_EQ(scripted.userEvents.sent.front(), "Counter N=1");
    EXPECT_EQ(scripted.userEvents.sent.back(), "Counter N=1000");
    int overflowLines = 0;
    // Each matching entry adds 1. A single event overflowed, so a single line is expected.
    for (const auto& entry : log.entries) overflowLines += entry.message.find("the oldest") != std::string::npos;
    EXPECT_EQ(overflowLines, 1);
}

TEST_F(AnalyticsTest, RetentionGoesForDaysOneTo29AndNeverTwiceAcrossARestart) {
    scripted.userEvents.FinishCheck(true);
    // 0 and 30 lie just outside the range and must send nothing; 5 lies inside and gives the one
    // event expected below.
    for (const int days : {0, 30, 5}) {
        // The install time is 01:00 on the date that many days before the clock's today, so 5
        // gives one in the morning five dates back.
        const engine::DateTime install = clock->Now().Date().AddHours(1).AddDays(-days);
        SettingManager::SetInstallDate(SettingManager::DateTime2Str(install, false));
        GameManager::SendRetention();
    }
    EXPECT_EQ(scripted.userEvents.sent, std::vector<std::string>{"Retantion_5"});

    // A restart: new services, the saved list kept.
    engine::Destroy(&FirebaseController::Instance()->GetGameObject());
    Step();
    // A second set of recorders starts empty, so anything found in it was sent after the restart.
    joinery::testing::ScriptedAnalytics restarted;
    engine::GameObject::Create("Services").AddComponent<FirebaseController>();
    Step();
    // The check must finish first. While it runs an event would merely wait, and the empty list
    // below would prove nothing.
    restarted.userEvents.FinishCheck(true);
    GameManager::SendRetention();
    EXPECT_TRUE(restarted.userEvents.sent.empty());
}

TEST_F(AnalyticsTest, TheSocialSdkRetriesAFailedStartAndReportsEachResume) {
    // The second call comes while the first request is still unanswered and must not start
    // another.
    FacebookSDKManager::InitSDK();
    FacebookSDKManager::InitSDK();
    EXPECT_EQ(scripted.social.initAttempts, 1) << "one request in flight";
    // The first attempt is scripted to fail: the request ends, but the SDK is not initialized and
    // nothing is activated.
    scripted.social.FinishInit();
    EXPECT_FALSE(scripted.social.initialized);
    EXPECT_EQ(scripted.social.activations, 0);
    // A failed attempt clears the way for another, which succeeds and activates the app once.
    FacebookSDKManager::InitSDK();
    scripted.social.FinishInit();
    EXPECT_TRUE(scripted.social.initialized);
    EXPECT_EQ(scripted.social.activations, 1);
    FacebookSDKManager::InitSDK();
    EXPECT_EQ(scripted.social.initAttempts, 2) << "no request once started";
    // Going into the pause reports nothing; coming back does, which takes the activations from 1
    // to 2.
    FacebookSDKManager::OnApplicationPause(true);
    FacebookSDKManager::OnApplicationPause(false);
    EXPECT_EQ(scripted.social.activations, 2);
}

TEST_F(AnalyticsTest, TheAmazonBranchNeverStartsTheSocialSdk) {
    Singleton::appBranch = AppBranch::Amazon;
    FacebookSDKManager::InitSDK();
    // The resume is tried as well as the direct start, so that neither way in can reach the SDK on
    // this branch.
    FacebookSDKManager::OnApplicationPause(false);
    EXPECT_EQ(scripted.social.initAttempts, 0);
}

TEST_F(AnalyticsTest, APurchaseCarriesTheStandardParameters) {
    FacebookSDKManager::LogPurchase("T-1", "gold_100", "100 Gold", "EUR", "A pile", 1.99, std::nullopt);
    ASSERT_EQ(scripted.social.purchases.size(), 1u);
    const SocialPurchase& purchase = scripted.social.purchases.back();
    EXPECT_DOUBLE_EQ(purchase.price, 1.99);
    EXPECT_EQ(purchase.currency, "EUR");
    // at() throws when a key is absent, so these lines check that the parameter exists as well as
    // its value.
    EXPECT_EQ(purchase.parameters.at("fb_content_id"), "gold_100");
    EXPECT_EQ(purchase.parameters.at("fb_num_items"), "1");
    EXPECT_EQ(purchase.parameters.at("fb_transaction_id"), "T-1");
    // The content type was passed as nullopt; its key is still sent, with an empty text.
    EXPECT_EQ(purchase.parameters.at("fb_content_type"), "");
}

// The desktop: nothing bound, events built and dropped, the SDK neither started nor retried.
class NoAnalyticsTest : public core::testing::GameDataTest {};

// No ScriptedAnalytics is created here, so the controllers start with no service behind them.
TEST_F(NoAnalyticsTest, WithoutServicesEverythingIsDroppedQuietly) {
    engine::GameObject& services = engine::GameObject::Create("Services");
    auto& analytics = services.AddComponent<AnalyticsController>();
    services.AddComponent<FirebaseController>();
    Step();
    analytics.LvlUpCustomEvent();
    FirebaseController::LogEvent("BuySpecOfer");
    FacebookSDKManager::InitSDK();
    // The flag has to be down after the call, since leaving it up would ask for the start again.
    EXPECT_FALSE(FacebookSDKManager::doSDKInit) << "not retried each tick";
    EXPECT_TRUE(log.Contains("no custom-event service"));
    EXPECT_TRUE(log.Contains("no analytics service with a user id"));
    EXPECT_TRUE(log.Contains("no social-network SDK"));
    // Running without services is a normal state, so its messages must stay below the error level.
    for (const auto& entry : log.entries) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

}  // namespace
}  // namespace online::testing
