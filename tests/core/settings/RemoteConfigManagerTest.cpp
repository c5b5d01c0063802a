// Remote configuration: every key's value on creation and after a fetch, the 30-minute throttle, the origins of a
// fetch, values of the wrong type, and the fallbacks that differ from the values on creation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Singleton.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "tests/core/settings/RemoteConfigTest.h"

namespace core::testing {
namespace {

using M = RemoteConfigManager;
using Value = std::variant<bool, std::int32_t, float, std::string, std::optional<std::string>>;

// The getter is a template argument and not a parameter, so each instance has the same signature
// whatever the getter returns, and its address fits the plain function pointer in Setting.
template <auto Getter>
Value Read(const M& manager) {
    // The getter's return type picks the variant's alternative. Variants compare the alternative
    // before the value, so a getter that changed from int to float would fail the comparison even
    // with an equal number.
    return Value((manager.*Getter)());
}

// One row of the table: how to read a setting, and what it should give before and after a fetch.
struct Setting {
    const char* key;
    Value (*read)(const M&);
    Value onCreation;
    // Kept apart from the expected result because the two can differ: wsChangeColorPrice is sent
    // as 7 and read as 70, and a key that is not fetched is sent as 99 and keeps its old value.
    nlohmann::json fetched;
    // After applying a document that holds `fetched`.
    Value applied;
};

// A bare literal converts to more than one of the variant's alternatives, so the std::string is
// made first to pick the right one.
Value S(const char* text) { return Value(std::string(text)); }

// Every setting as the design lists it. Each fetched value differs from the value on creation, so a key spelt
// wrongly in the code shows as a value that did not arrive.
const std::vector<Setting>& Settings() {
    // The form of each literal matters, as it selects the alternative: 120 is an integer, 30.0f a
    // float and false a flag. Writing 30 for a float setting would fail although the number is
    // right. The fetched fractions, such as 12.5 and 0.25, are exact in binary, so the values read
    // as floats can be compared with plain equality.
    static const std::vector<Setting> table{
        {"serverNameURL", Read<&M::ServerNameURL>, S("https://main.test/"), "https://a.test/", S("https://a.test/")},
        {"timeServerUrlReserve", Read<&M::TimeServerUrlReserve>, S("https://reserve.test/"), "https://b.test/",
         S("https://b.test/")},
        {"fraudDiffServerTimeInverval", Read<&M::FraudDiffServerTimeInverval>, 30.0f, 12.5, 12.5f},
        {"savedBkpInterval", Read<&M::SavedBkpInterval>, 120, 240, 240},
        {"syncCloudInterval", Read<&M::SyncCloudInterval>, 0, 600, 600},
        {"gsSendErrors", Read<&M::GSSendErrors>, false, true, true},
        {"sendSalaryLog", Read<&M::SendSalaryLog>, false, true, true},
        {"anrTime", Read<&M::ANRTime>, 2000.0f, 0.0, 0.0f},
        {"useIAPListener", Read<&M::UseIAPListener>, true, false, false},
        {"advertType", Read<&M::AdvertType>, 2, 3, 3},
        {"mainAdvertReadyDelay", Read<&M::MainAdvertReadyDelay>, 5, 7, 7},
        {"advertShowDelay", Read<&M::AdvertShowDelay>, 15, 20, 20},
        {"admobAndroidRestrict", Read<&M::AdmobAndroidRestrict>, S("27"), "27|28", S("27|28")},
        {"stockEnabled", Read<&M::StockEnabled>, false, true, true},
        {"stockPlatformId", Read<&M::StockPlatformId>, -1, 1, 1},
        {"stockId", Read<&M::StockId>, S(""), "spring", S("spring")},
        {"stockProductId", Read<&M::StockProductId>, S(""), "pack_1", S("pack_1")},
        {"stockOldPriceProductId", Read<&M::StockOldPriceProductId>, std::optional<std::string>(), "pack_2",
         std::optional<std::string>("pack_2")},
        {"stockGoldValue", Read<&M::StockGoldValue>, 0, 100, 100},
        {"stockRubValue", Read<&M::StockRubValue>, 0, 5000, 5000},
        {"stockQtyAivailable", Read<&M::StockQtyAivailable>, 0, 3, 3},
        {"stockStartDateTime", Read<&M::StockStartDateTime>, S(""), "01.03.2024 00:00:00", S("01.03.2024 00:00:00")},
        {"stockEndDateTime", Read<&M::StockEndDateTime>, S(""), "08.03.2024 00:00:00", S("08.03.2024 00:00:00")},
        {"orderSpeedFactorLvl_1", Read<&M::OrderSpeedFactorLvl_1>, 0.3f, 0.5, 0.5f},
        {"orderSpeedFactorLvl_2", Read<&M::OrderSpeedFactorLvl_2>, 0.3f, 0.5, 0.5f},
        {"orderSpeedFactorLvl_3", Read<&M::OrderSpeedFactorLvl_3>, 0.6f, 0.5, 0.5f},
        {"orderSpeedFactorLvl_4", Read<&M::OrderSpeedFactorLvl_4>, 0.8f, 0.5, 0.5f},
        {"orderSpeedFactorLvl_5", Read<&M::OrderSpeedFactorLvl_5>, 0.9f, 0.5, 0.5f},
        {"orderProfitFactor1", Read<&M::OrderProfitFactor_01_05>, 0.0f, 0.25, 0.25f},
        {"orderProfitFactor2", Read<&M::OrderProfitFactor_06_10>, 0.0f, 0.25, 0.25f},
        {"orderProfitFactor3", Read<&M::OrderProfitFactor_11_15>, 0.0f, 0.25, 0.25f},
        {"orderProfitFactor4", Read<&M::OrderProfitFactor_16_20>, 0.0f, 0.25, 0.25f},
        {"orderProfitFactor5", Read<&M::OrderProfitFactor_21_25>, 0.0f, 0.25, 0.25f},
        {"orderProfitFactor6", Read<&M::OrderProfitFactor_26_99>, 0.0f, 0.25, 0.25f},
        {"pTaskOrderFactor", Read<&M::PTaskOrderFactor>, 0.3f, 0.5, 0.5f},
        {"orderBrokeChanceFactor", Read<&M::OrderBrokeChanceFactor>, 0.3f, 0.5, 0.5f},
        {"machineBrokenFactorPerTime", Read<&M::MachineBrokenFactorPerTime>, 10.0f, 12.0, 12.0f},
        {"maxRestoreMachineFactor", Read<&M::MaxRestoreMachineFactor>, 20.0f, 25.0, 25.0f},
        {"brokenMachineNotifPercent", Read<&M::BrokenMachineNotifPercent>, 10.0f, 15.0, 15.0f},
        {"improveMachinePriceRubFactor", Read<&M::ImproveMachinePriceRubFactor>, 1.0f, 1.5, 1.5f},
        {"improveMachinePriceGoldFactor", Read<&M::ImproveMachinePriceGoldFactor>, 1.0f, 1.5, 1.5f},
        {"machineImproveHelpCount", Read<&M::MachineImproveHelpCount>, 3, 4, 4},
        {"machineImproveTimeMin", Read<&M::MachineImproveTimeMin>, 10, 11, 11},
        {"machineImproveTimeMax", Read<&M::MachineImproveTimeMax>, 30, 31, 31},
        {"itemResearchPriceFactor", Read<&M::ItemResearchPriceFactor>, 2.0f, 2.5, 2.5f},
        {"itemResearchTimeFactor", Read<&M::ItemResearchTimeFactor>, 3.0f, 3.5, 3.5f},
        {"headEmplManagerExpFactor", Read<&M::HeadEmplManagerExpFactor>, 1.0f, 1.25, 1.25f},
        {"headEmplChiefEngineerFactor", Read<&M::HeadEmplChiefEngineerFactor>, 1.0f, 1.25, 1.25f},
        {"headEmplProductionManagerFactor", Read<&M::HeadEmplProductionManagerFactor>, 1.0f, 1.25, 1.25f},
        {"headEmplHeadMechanicFactor", Read<&M::HeadEmplHeadMechanicFactor>, 1.0f, 1.25, 1.25f},
        {"headEmplQualityCheckerRewardFactorSilver", Read<&M::HeadEmplQualityCheckerRewardFactorSilver>, 1.0f, 1.25,
         1.25f},
        {"headEmplQualityCheckerRewardFactorGold", Read<&M::HeadEmplQualityCheckerRewardFactorGold>, 1.0f, 1.25, 1.25f},
        {"headEmplHeadOfLaboratorySpeedFactor", Read<&M::HeadEmplHeadOfLaboratorySpeedFactor>, 1.0f, 1.25, 1.25f},
        {"headEmplHeadOfLaboratoryResearchQtyMax", Read<&M::HeadEmplHeadOfLaboratoryResearchQtyMax>, 1, 2, 2},
        {"headEmplHRSearchSpeedFactor", Read<&M::HeadEmplHRSearchSpeedFactor>, 1.0f, 1.25, 1.25f},
        {"payAllSalaryPrice", Read<&M::PayAllSalaryPrice>, 5, 6, 6},
        {"repairAllMachinesRubPriceFactor", Read<&M::RepairAllMachinesRubPriceFactor>, 10, 12, 12},
        {"getAllProfitPriceGold", Read<&M::GetAllProfitPriceGold>, 2, 3, 3},
        {"wsChangeColorPrice", Read<&M::WSChangeColorPrice>, 500, 7, 70},
        {"salaryMoneyValidationMin", Read<&M::SalaryMoneyValidationMin>, 10800, 7200, 7200},
        {"eduGetFreeCoinsHint", Read<&M::EduGetFreeCoinsHint>, false, true, true},
        {"playSoundNotification", Read<&M::PlaySoundNotification>, true, false, false},
        {"isNewsEnabled", Read<&M::IsNewsEnabled>, false, true, true},
        {"newsId_1", Read<&M::NewsId_1>, 0, 11, 11},
        {"newsId_2", Read<&M::NewsId_2>, 0, 12, 12},
        {"newsId_3", Read<&M::NewsId_3>, 0, 13, 13},
        {"ratingGetPlayerValuesInterval", Read<&M::RatingGetPlayerValuesInterval>, 30, 60, 60},
        {"ratingChangeNameInterval", Read<&M::RatingChangeNameInterval>, 86400, 3600, 3600},
        {"feedbackLvl", Read<&M::FeedbackLvl>, 5, 8, 8},
        {"useNativeRequestStoreReview", Read<&M::UseNativeRequestStoreReview>, true, false, false},
        {"forceStoreReview", Read<&M::ForceStoreReview>, true, false, false},
        {"amazonAppstoreUrl", Read<&M::AmazonAppstoreUrl>, S("https://store.test/joinery"), "https://c.test/",
         S("https://c.test/")},
        // Never fetched: a document cannot change them.
        {"match3PriceContinueGame", Read<&M::Match3PriceContinueGame>, 10, 99, 10},
        {"m3BoostPackCount1", Read<&M::M3BoostPackCount1>, 1, 99, 1},
        {"m3BoostPackCount2", Read<&M::M3BoostPackCount2>, 2, 99, 2},
        {"m3BoostPackCount3", Read<&M::M3BoostPackCount3>, 5, 99, 5},
        {"m3BoostPackPrice1", Read<&M::M3BoostPackPrice1>, 10, 99, 10},
        {"m3BoostPackPrice2", Read<&M::M3BoostPackPrice2>, 15, 99, 15},
        {"m3BoostPackPrice3", Read<&M::M3BoostPackPrice3>, 30, 99, 30},
    };
    return table;
}

class RemoteConfigManagerTest : public RemoteConfigTest {
protected:
    // Counts the completions the service raises.
    int completions = 0;
    // The service of a later run of the game; it outlives the components that use it, as the game's does.
    RemoteConfigService laterRun;
    // Declared after the counter, so it is destroyed before the counter that its handler changes
    // through this. The service sits in the base class and outlives both.
    engine::EventToken counting = service.FetchCompleted.Subscribe([this](const auto&) { ++completions; });
};

TEST_F(RemoteConfigManagerTest, EverySettingHasItsValueOnCreationAndTakesTheFetchedValueOfItsKey) {
    RemoteConfigManager& manager = MakeManager(service);
    nlohmann::json document = nlohmann::json::object();
    for (const Setting& setting : Settings()) {
        SCOPED_TRACE(setting.key);
        // Read before any Step, while no document exists yet, so these are the values the manager
        // was built with.
        EXPECT_EQ(setting.read(manager), setting.onCreation);
        // Gathers every key in one document, so a single fetch feeds the second loop.
        document[setting.key] = setting.fetched;
    }
    // The smallest date-time stands for no request so far: creating the manager does not ask for
    // anything.
    EXPECT_EQ(manager.configLastUpdateDateTime, engine::DateTime::MinValue());

    // Has to be written before the Step, because the manager's first frame already fetches.
    WriteDocument(document.dump());
    Step();
    for (const Setting& setting : Settings()) {
        SCOPED_TRACE(setting.key);
        EXPECT_EQ(setting.read(manager), setting.applied);
    }
    EXPECT_TRUE(log.Contains("New settings loaded this session; update values accordingly."));
}

TEST_F(RemoteConfigManagerTest, StartingFetchesAtOnceWithTheDeviceIdentifierAndAppliesOnTheMainThreadLater) {
    WriteDocument(R"({"savedBkpInterval": 240})");
    RemoteConfigManager& manager = MakeManager(service);
    // Called by hand before the first frame. It hands the request to the service and returns
    // without touching the settings.
    manager.UpdateConfig(true);
    EXPECT_EQ(manager.SavedBkpInterval(), 120) << "applied before the service completed";

    // Completes the request, but the manager subscribes in Start, which has not run, so the result
    // does not reach its settings.
    service.Poll();
    EXPECT_EQ(manager.SavedBkpInterval(), 120) << "applied without a subscription";
    // The request made before Start has already passed the identifier on, so this does not depend
    // on the Step below.
    EXPECT_EQ(service.CustomUserId(), SettingManager::DeviceUniqueIdentifier());
    EXPECT_EQ(manager.userAttributes.deviceId, SettingManager::DeviceUniqueIdentifier());

    Step();  // Start subscribes and forces a fetch; the same frame's Update completes it.
    EXPECT_EQ(manager.SavedBkpInterval(), 240);
    EXPECT_EQ(manager.configLastUpdateDateTime, Singleton::CurrentDateTime());
}

TEST_F(RemoteConfigManagerTest, AnUnforcedFetchWaitsThirtyMinutesFromTheLastRequest) {
    RemoteConfigManager& manager = MakeManager(service);
    // Starts the thirty minutes. No Step is taken in this test, so each request comes from a call
    // made here and the count is not disturbed by the manager's own first fetch.
    manager.UpdateConfig(true);
    service.Poll();
    // Stops the test on failure, as the later counts build on this one.
    ASSERT_EQ(completions, 1);

    // 29 * 60 + 59 is 1799 seconds, one short of the 1800 that make thirty minutes.
    clock->Advance(engine::TimeSpan::FromSeconds(29 * 60 + 59));
    manager.UpdateConfig(false);
    service.Poll();
    EXPECT_EQ(completions, 1);

    // Reaches exactly 1800 seconds, which is enough: the limit itself counts as waited. It also
    // shows that the call turned away a second earlier did not restart the wait.
    clock->Advance(engine::TimeSpan::FromSeconds(1));
    manager.UpdateConfig(false);
    service.Poll();
    EXPECT_EQ(completions, 2);
    // The request that went through moves the time, so the next wait is counted from here.
    EXPECT_EQ(manager.configLastUpdateDateTime, Singleton::CurrentDateTime());

    // A forced fetch does not wait.
    manager.UpdateConfig(true);
    service.Poll();
    EXPECT_EQ(completions, 3);
}

TEST_F(RemoteConfigManagerTest, DefaultsChangeNothingAFreshDocumentIsKeptAndALaterRunWithoutItUsesTheKeptCopy) {
    RemoteConfigManager& manager = MakeManager(service);
    // Differs from the 120 on creation, so a fetch that reset settings to their defaults would
    // show.
    manager.SetSavedBkpInterval(7);
    // Neither a document nor a kept copy exists, so the fetch completes with defaults as its
    // origin and the manager leaves its values alone.
    Step();
    EXPECT_TRUE(log.Contains("No settings loaded this session; using default values."));
    EXPECT_EQ(manager.SavedBkpInterval(), 7);
    EXPECT_EQ(manager.ServerNameURL(), "https://main.test/");

    WriteDocument(R"({"savedBkpInterval": 240, "serverNameURL": "https://a.test/"})");
    // Forced, because the fetch of the first frame was too recent for an unforced one to go out.
    // The next Step completes it, and the service stores its copy of the document.
    manager.UpdateConfig(true);
    Step();
    EXPECT_EQ(manager.SavedBkpInterval(), 240);

    // A later run: the document is gone, the copy of the last one read is there.
    RemoveDocument();
    // A new manager on a service that has read nothing yet, so 240 can reach it only through the
    // file in the shared folder.
    RemoteConfigManager& later = MakeManager(laterRun);
    Step();
    // The log needs no clearing here: the first run reported defaults and then a fresh document,
    // so this text can come only from the later run.
    EXPECT_TRUE(log.Contains("No settings loaded this session; using cached values from a previous session."));
    EXPECT_EQ(later.SavedBkpInterval(), 240);
    EXPECT_EQ(later.ServerNameURL(), "https://a.test/");
}

TEST_F(RemoteConfigManagerTest, AKeptCopyWithoutTheBaseAddressesGivesTheCommonFallbackNotTheValueOnCreation) {
    // An object that lacks the address keys. It is applied all the same, and each missing key then
    // takes its fallback.
    WriteDocument(R"({"savedBkpInterval": 240})");
    RemoteConfigManager& manager = MakeManager(service);
    Step();
    // Both addresses started with values of their own, main.test and reserve.test, and both now
    // give the shared fallbackURL of the deployment settings. This differs from a fetch that ends
    // in defaults, which leaves them untouched.
    EXPECT_EQ(manager.ServerNameURL(), "https://site.test/");
    EXPECT_EQ(manager.TimeServerUrlReserve(), "https://site.test/");
    // This address has its value on creation as its fallback, so applying the document does not
    // show.
    EXPECT_EQ(manager.AmazonAppstoreUrl(), "https://store.test/joinery");
    // On creation the optional holds nothing; after a document without the key it holds an empty
    // text. Code that tests whether a value is present sees the difference.
    EXPECT_EQ(manager.StockOldPriceProductId(), std::optional<std::string>(""));
}

TEST_F(RemoteConfigManagerTest, AValueOfAnotherTypeFallsBackAndIsLoggedWholeNumbersServeFloatKeysUnknownKeysDoNothing) {
    // Each of the first five keys breaks its type differently: a number given as text, a fraction
    // for a whole number, 3000000000 past the 32-bit limit of 2147483647, a number for a flag and
    // a number for a text. 1500 and 4 are whole numbers for float settings and are accepted. null
    // counts as a wrong type, not as an absent key.
    WriteDocument(R"({
        "savedBkpInterval": "240",
        "advertType": 2.5,
        "payAllSalaryPrice": 3000000000,
        "stockEnabled": 1,
        "serverNameURL": 5,
        "anrTime": 1500,
        "itemResearchPriceFactor": 4,
        "stockId": null,
        "noSuchSetting": true
    })");
    RemoteConfigManager& manager = MakeManager(service);
    Step();
    EXPECT_EQ(manager.SavedBkpInterval(), 120);
    // This 2 is the fallback. Cutting 2.5 down would give the same number, so it is the log check
    // below that shows the value was refused.
    EXPECT_EQ(manager.AdvertType(), 2);
    EXPECT_EQ(manager.PayAllSalaryPrice(), 5);
    EXPECT_FALSE(manager.StockEnabled());
    // A value of the wrong type gives the same result as a missing key: the common fallback and
    // not the main.test address held on creation.
    EXPECT_EQ(manager.ServerNameURL(), "https://site.test/");
    EXPECT_EQ(manager.StockId(), "");
    EXPECT_FLOAT_EQ(manager.ANRTime(), 1500.0f);
    EXPECT_FLOAT_EQ(manager.ItemResearchPriceFactor(), 4.0f);
    // The text stops at "is a", so the check depends on the key and not on how the message
    // describes the type that was found.
    for (const char* key :
         {"savedBkpInterval", "advertType", "payAllSalaryPrice", "stockEnabled", "serverNameURL", "stockId"})
        EXPECT_TRUE(log.Contains(std::string("Remote setting ") + key + " is a")) << key;
    // A whole number for a float setting is no mismatch, and an unknown key is passed over
    // silently, so neither may appear in the log.
    EXPECT_FALSE(log.Contains("anrTime"));
    EXPECT_FALSE(log.Contains("noSuchSetting"));
}

TEST_F(RemoteConfigManagerTest, ADocumentThatIsNotAnObjectCountsAsNoneAndIsLogged) {
    // Valid JSON, so parsing succeeds and the refusal has to come from the check for an object.
    WriteDocument("[1, 2, 3]");
    RemoteConfigManager& manager = MakeManager(service);
    Step();
    EXPECT_TRUE(log.Contains("is not a JSON object"));
    EXPECT_TRUE(log.Contains("using default values"));
    EXPECT_EQ(manager.ServerNameURL(), "https://main.test/");
}

TEST_F(RemoteConfigManagerTest, AFailedRequestIsLoggedAndTheNextTickTriesAgain) {
    // A folder under the document's name makes the request fail: the path exists but cannot be
    // read as a file.
    std::filesystem::create_directory(dataFolder.Path() / RemoteConfigService::DOCUMENT_FILE_NAME);
    RemoteConfigManager& manager = MakeManager(service);
    // Goes out although it is not forced, since no earlier request has started the thirty minutes.
    manager.UpdateConfig(false);
    EXPECT_TRUE(log.Contains("REMOTECONFIG"));
    // The time stays at its smallest value after a failure, so the wait does not begin and the
    // next unforced call may ask again.
    EXPECT_EQ(manager.configLastUpdateDateTime, engine::DateTime::MinValue());
}

TEST_F(RemoteConfigManagerTest, DerivedProperties) {
    RemoteConfigManager& manager = MakeManager(service);
    EXPECT_TRUE(manager.ANRDiagnosticEnabled());
    // Zero is the value that switches the diagnostic off; the 2000 held on creation leaves it on.
    manager.SetANRTime(0.0f);
    EXPECT_FALSE(manager.ANRDiagnosticEnabled());

    EXPECT_EQ(manager.WSChangeColorPrice(), 500);
    // The setter takes the number as a document would give it and the getter returns ten times
    // that, so 3 reads back as 30. Passing a value obtained from the getter to the setter would
    // multiply it again.
    manager.SetWSChangeColorPrice(3);
    EXPECT_EQ(manager.WSChangeColorPrice(), 30);
}

TEST_F(RemoteConfigManagerTest, TheInstanceIsTheSceneComponentAndNoneWithoutOne) {
    // Asking for the instance does not create one, so callers have to expect null in a scene
    // without the component.
    EXPECT_EQ(RemoteConfigManager::Instance(), nullptr);
    RemoteConfigManager& manager = MakeManager(service);
    EXPECT_EQ(RemoteConfigManager::Instance(), &manager);
}

}  // namespace
}  // namespace core::testing
