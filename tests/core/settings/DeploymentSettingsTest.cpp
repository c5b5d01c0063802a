// Deployment settings: reading the file, values of the wrong type, and the shipped file, which names no server.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/settings/DeploymentSettings.h"
#include "engine/platform/TempFolder.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

// The settings in force are put back by the fixture's reset.
class DeploymentSettingsTest : public joinery::testing::GameTest {};

TEST_F(DeploymentSettingsTest, ReadsEverySetting) {
    const DeploymentSettings settings = DeploymentSettings::Parse(R"({
        "serverNameURL": "https://main.test/",
        "timeServerUrlReserve": "https://reserve.test/",
        "fallbackURL": "https://site.test/",
        "amazonAppstoreUrl": "https://store.test/joinery",
        "storePageUrl": "https://store.test/page",
        "supportEmail": "help@joinery.test",
        "socialPageUrl": "https://social.test/joinery",
        "webSiteUrl": "https://site.test/",
        "orderFileUrl": "https://site.test/orders/OrderList.csv",
        "connectTimeoutMs": 2500,
        "totalTimeoutMs": 9000
    })",
                                                                  "test");
    EXPECT_EQ(settings.serverNameURL, "https://main.test/");
    EXPECT_EQ(settings.timeServerUrlReserve, "https://reserve.test/");
    EXPECT_EQ(settings.fallbackURL, "https://site.test/");
    EXPECT_EQ(settings.amazonAppstoreUrl, "https://store.test/joinery");
    EXPECT_EQ(settings.storePageUrl, "https://store.test/page");
    EXPECT_EQ(settings.supportEmail, "help@joinery.test");
    EXPECT_EQ(settings.socialPageUrl, "https://social.test/joinery");
    EXPECT_EQ(settings.webSiteUrl, "https://site.test/");
    EXPECT_EQ(settings.orderFileUrl, "https://site.test/orders/OrderList.csv");
    EXPECT_EQ(settings.RequestOptions().connectTimeout, std::chrono::milliseconds(2500));
    EXPECT_EQ(settings.RequestOptions().totalTimeout, std::chrono::milliseconds(9000));
}

TEST_F(DeploymentSettingsTest, AWrongValueKeepsItsDefaultAndIsLogged) {
    const DeploymentSettings settings = DeploymentSettings::Parse(
        R"({"serverNameURL": 7, "connectTimeoutMs": 0, "totalTimeoutMs": 1.5, "supportEmail": "a@b.test"})", "test");
    EXPECT_EQ(settings.serverNameURL, "");
    EXPECT_EQ(settings.supportEmail, "a@b.test");
    EXPECT_EQ(settings.connectTimeout, DeploymentSettings{}.connectTimeout);
    EXPECT_EQ(settings.totalTimeout, DeploymentSettings{}.totalTimeout);
    EXPECT_TRUE(log.Contains("serverNameURL"));
    EXPECT_TRUE(log.Contains("connectTimeoutMs"));
    EXPECT_TRUE(log.Contains("totalTimeoutMs"));
}

TEST_F(DeploymentSettingsTest, ATimeOutPastTenMinutesKeepsItsDefaultAndIsLogged) {
    const DeploymentSettings settings = DeploymentSettings::Parse(
        R"({"connectTimeoutMs": 9223372036854775807, "totalTimeoutMs": 600001})", "test");
    EXPECT_EQ(settings.connectTimeout, DeploymentSettings{}.connectTimeout);
    EXPECT_EQ(settings.totalTimeout, DeploymentSettings{}.totalTimeout);
    EXPECT_TRUE(log.Contains("connectTimeoutMs must be a whole number of milliseconds from 1 to 600000"));
    EXPECT_TRUE(log.Contains("totalTimeoutMs"));
    EXPECT_EQ(DeploymentSettings::Parse(R"({"totalTimeoutMs": 600000})", "test").totalTimeout,
              DeploymentSettings::MAX_TIMEOUT);
}

TEST_F(DeploymentSettingsTest, AMissingOrBrokenFileLeavesEverythingAtItsDefaultAndIsLogged) {
    engine::TempFolder folder;
    DeploymentSettings::Load(folder.Path() / "none.json");
    EXPECT_EQ(DeploymentSettings::Current().serverNameURL, "");
    EXPECT_TRUE(log.Contains("No deployment settings at"));

    std::ofstream(folder.Path() / "broken.json") << R"({"serverNameURL": "https://main.test/")";
    DeploymentSettings::Load(folder.Path() / "broken.json");
    EXPECT_EQ(DeploymentSettings::Current().serverNameURL, "");
    EXPECT_TRUE(log.Contains("is not a JSON object"));
}

TEST_F(DeploymentSettingsTest, AFileTooDeepOrTooLargeIsRefusedAndEverythingStaysAtItsDefault) {
    engine::TempFolder folder;
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"deep.json", R"({"serverNameURL": "https://main.test/", "x": )" + std::string(10'000, '[') +
                          std::string(10'000, ']') + "}",
         "nested deeper than"},
        {"large.json",
         R"({"serverNameURL": "https://main.test/", "x": ")" + std::string(DeploymentSettings::MAX_FILE_BYTES, ' ') +
             "\"}",
         "allowed"},
    };
    for (const auto& c : cases) {
        std::ofstream(folder.Path() / c.name) << c.text;
        log.entries.clear();
        DeploymentSettings::Load(folder.Path() / c.name);
        EXPECT_EQ(DeploymentSettings::Current().serverNameURL, "") << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name;
    }
}

TEST_F(DeploymentSettingsTest, AKeyGivenTwiceIsNamedInAWarningAndTheLastOneCounts) {
    const DeploymentSettings settings = DeploymentSettings::Parse(
        R"({"supportEmail": "first@b.test", "connectTimeoutMs": 2500, "supportEmail": "last@b.test"})", "test");
    EXPECT_EQ(settings.supportEmail, "last@b.test");
    EXPECT_TRUE(log.Contains("test: keys that come more than once (the last of each counts): supportEmail"));
}

// The salt is secret to a deployment: a refusal names the rule, never the text that broke it.
TEST_F(DeploymentSettingsTest, TheRatingKeyIsElevenPrintableCharactersOrRefusedWithoutBeingShown) {
    const struct {
        std::string key;
        bool accepted;
    } cases[] = {
        {"Ab3$-_.~!z9", true},
        {"Ab3$-_.~!z", false},    // ten
        {"Ab3$-_.~!z90", false},  // twelve
        {"Ab3$ _.~!z9", false},   // a blank
        {"Ab3$\t_.~!z9", false},  // a control character
        {"Ab3$\u00e9.~!z9", false},  // not ASCII
    };
    for (const auto& c : cases) {
        log.entries.clear();
        const nlohmann::json document = {{"ratingKey", c.key}};
        const DeploymentSettings settings = DeploymentSettings::Parse(document.dump(), "test");
        EXPECT_EQ(settings.LeaderboardsOn(), c.accepted) << c.key;
        EXPECT_EQ(settings.ratingKey.empty(), !c.accepted) << c.key;
        EXPECT_EQ(log.Contains("ratingKey must be 11 printable ASCII characters"), !c.accepted) << c.key;
        for (const auto& entry : log.entries) EXPECT_EQ(entry.message.find(c.key.substr(0, 4)), std::string::npos);
    }
    EXPECT_TRUE(DeploymentSettings::Parse(R"({"ratingKey": 12345678901})", "test").ratingKey.empty());
}

TEST_F(DeploymentSettingsTest, TheShippedFileNamesNoServerAndSetsTheSupportAddressAndTimeOuts) {
    DeploymentSettings::Load(DeploymentSettings::DefaultFile());
    const DeploymentSettings& shipped = DeploymentSettings::Current();
    EXPECT_FALSE(log.Contains("deployment")) << "the shipped file is missing or broken";
    EXPECT_EQ(shipped.serverNameURL, "");
    EXPECT_EQ(shipped.timeServerUrlReserve, "");
    EXPECT_EQ(shipped.fallbackURL, "");
    EXPECT_EQ(shipped.amazonAppstoreUrl, "");
    EXPECT_EQ(shipped.storePageUrl, "") << "the rate-us question stays off until a store page is set";
    EXPECT_EQ(shipped.orderFileUrl, "");
    EXPECT_EQ(shipped.socialPageUrl, "") << "the game has no pages of its own";
    EXPECT_EQ(shipped.webSiteUrl, "");
    EXPECT_FALSE(shipped.supportEmail.empty());
    EXPECT_FALSE(shipped.LeaderboardsOn()) << "the signing salt belongs to a deployment, not to the game";
    EXPECT_GT(shipped.totalTimeout, shipped.connectTimeout);
}

}  // namespace
}  // namespace core::testing
