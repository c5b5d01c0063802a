// The server client against the fake server: every "user.php" form in its field order, the reports, and which
// answers count as ok.
#include "online/server/ServerApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/save/GameDataFromStr.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/CryptoStr.h"
#include "engine/object/GameObject.h"
#include "tests/core/server/OnlineTest.h"

namespace online::testing {
namespace {

using joinery::testing::AnswerWith;
using joinery::testing::FakeReply;
using joinery::testing::FakeRequest;

std::vector<std::string> Names(const FakeRequest& request) {
    std::vector<std::string> names;
    for (const auto& [name, value] : request.fields) names.push_back(name);
    return names;
}

class ServerApiTest : public core::testing::OnlineTest {
protected:
    ServerApiTest() {
        config.SetServerNameURL(server.BaseUrl());
        Step(0.0f);
    }

    // The request's answer, once it came back.
    std::optional<bool> Send(const std::function<void(ServerApi::Processor)>& request) {
        std::optional<bool> ok;
        request([&ok](bool answer, const engine::HttpResult&) { ok = answer; });
        FramesUntil([&] { return ok.has_value(); });
        return ok;
    }
    FakeRequest Last(const std::string& script) {
        FramesUntil([&] { return !server.Requests(script).empty(); });
        const std::vector<FakeRequest> requests = server.Requests(script);
        return requests.empty() ? FakeRequest{} : requests.back();
    }

    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    ServerApi& api = engine::GameObject::Create("ServerApi").AddComponent<ServerApi>();
    const ServerApi::Identity player{"Facebook", "player-1", ""};
};

TEST_F(ServerApiTest, TheUserScriptsFormsComeInTheServersFieldOrder) {
    server.Serve("user.php", AnswerWith(200, R"({"ResponseCode": "0"})"));
    using Fields = std::vector<std::string>;
    const struct {
        std::function<void(ServerApi::Processor)> request;
        Fields names;
        const char* method;
    } cases[] = {
        {[&](ServerApi::Processor done) { api.GetSavedDataSummary(player, std::move(done)); },
         Fields{"Method", "Facebook"}, "2"},
        {[&](ServerApi::Processor done) { api.GetSavedDataAll(player, std::move(done)); },
         Fields{"Method", "Facebook"}, "3"},
        {[&](ServerApi::Processor done) { api.GetSavedDataField(player, "AutoSave", std::move(done)); },
         Fields{"Method", "Facebook", "Field"}, "5"},
        {[&](ServerApi::Processor done) { api.SendSavedDataField(player, "AutoSave", "0", std::move(done)); },
         Fields{"Method", "Facebook", "Field", "Value"}, "6"},
        {[&](ServerApi::Processor done) {
             api.SendSavedDataField({"Google", "g-2", "fb-3"}, "AutoSave", "1", std::move(done));
         },
         Fields{"Method", "Google", "Field", "Value", "Facebook"}, "6"},
    };
    for (const auto& [request, names, method] : cases) {
        SCOPED_TRACE(method);
        const std::size_t before = server.Requests("user.php").size();
        EXPECT_EQ(Send(request), true);
        ASSERT_EQ(server.Requests("user.php").size(), before + 1);
        const FakeRequest sent = server.Requests("user.php").back();
        EXPECT_EQ(Names(sent), names);
        EXPECT_EQ(sent.Field("Method"), method);
    }
    EXPECT_EQ(server.Requests("user.php")[2].Field("Field"), "AutoSave");
    EXPECT_EQ(server.Requests("user.php")[3].Field("Value"), "0");
}

TEST_F(ServerApiTest, TheUploadCarriesTheWalletTheSettingsAndTheSaveWithAnEmptyMatch3Part) {
    server.Serve("user.php", AnswerWith(200, R"({"ResponseCode": "0"})"));
    Singleton::Instance().gameDataManager = GameDataManager::Create();
    SettingManager::SetRatingGuid("guid-1");
    EXPECT_EQ(Send([&](ServerApi::Processor done) { api.SendSavedDataAll(player, std::move(done)); }), true);
    const FakeRequest sent = Last("user.php");
    EXPECT_EQ(Names(sent), (std::vector<std::string>{"Method", "Facebook", "Guid", "Level", "Xp", "Currency1",
                                                     "Currency2", "LastSave", "ActualDate", "AutoSave", "Settings",
                                                     "SavedData", "Compression"}));
    const PlayerState& wallet = *GameDataManager::Instance()->playerState;
    EXPECT_EQ(sent.Field("Method"), "1");
    EXPECT_EQ(sent.Field("Facebook"), "player-1");
    EXPECT_EQ(sent.Field("Guid"), "guid-1");
    EXPECT_EQ(sent.Field("Currency1"), std::to_string(static_cast<long long>(wallet.MoneyRUB())));
    EXPECT_EQ(sent.Field("LastSave").size(), 23u) << "with milliseconds";
    EXPECT_EQ(sent.Field("AutoSave"), "0");
    EXPECT_EQ(sent.Field("Compression"), "1");
    const std::string saved = sent.Field("SavedData");
    EXPECT_TRUE(saved.starts_with(GameDataManager::SAVED_INCLUDE_MATCH3_PREFIX));
    EXPECT_TRUE(saved.ends_with(GameDataManager::SAVED_INCLUDE_MATCH3_DELIMITER)) << "nothing after the delimiter";
    EXPECT_TRUE(GameDataManager::ResotreFromStr(saved, true).gameDataManager);
}

TEST_F(ServerApiTest, OnlyACompleteSuccessIsOk) {
    const struct {
        const char* name;
        joinery::testing::FakeScript script;
        bool ok;
    } cases[] = {
        {"200", AnswerWith(200, R"({"ResponseCode": "0"})"), true},
        {"500 with JSON", AnswerWith(500, R"({"ResponseCode": "0"})"), false},
        {"404", AnswerWith(404, "not here"), false},
        {"dropped", joinery::testing::DropConnection(), false},
    };
    for (const auto& [name, script, ok] : cases) {
        SCOPED_TRACE(name);
        server.Serve("user.php", script);
        EXPECT_EQ(Send([&](ServerApi::Processor done) { api.GetSavedDataSummary(player, std::move(done)); }), ok);
    }
}

TEST_F(ServerApiTest, AHungRequestEndsAtTheTimeOutAsAFailure) {
    auto impatient = std::make_shared<engine::HttpClient>(engine::HttpClientOptions{
        .connectTimeout = std::chrono::milliseconds(500), .totalTimeout = std::chrono::milliseconds(500)});
    engine::HttpTransport::Install(impatient);
    server.Serve("user.php", [](const FakeRequest&) {
        FakeReply reply;
        reply.hold = true;
        return reply;
    });
    std::optional<bool> ok;
    api.GetSavedDataSummary(player, [&ok](bool answer, const engine::HttpResult&) { ok = answer; });
    joinery::testing::PumpUntil(*impatient, [&] { return ok.has_value(); }, [this] { Step(0.0f); });
    server.ReleaseHeld();
    EXPECT_EQ(ok, false);
}

TEST_F(ServerApiTest, WithoutAServerTheProcessorHearsOfAFailureAtOnce) {
    config.SetServerNameURL("");
    std::optional<bool> ok;
    api.GetSavedDataAll(player, [&ok](bool answer, const engine::HttpResult&) { ok = answer; });
    EXPECT_EQ(ok, false);
}

TEST_F(ServerApiTest, TheErrorReportAndThePurchaseLogCarryTheirFieldsInOrder) {
    server.Serve("error.php", AnswerWith(200, "ok"));
    server.Serve("iapLog.php", AnswerWith(500, "down"));
    api.SendErrorMessage("PlayerStateCommitBuyTrans", "TR_ID_9", "_currency = RUB");
    const FakeRequest error = Last("error.php");
    EXPECT_EQ(Names(error),
              (std::vector<std::string>{"Method", "DeviceId", "AppVersion", "AndroidVersion", "ErrorCode", "Message"}));
    EXPECT_EQ(error.Field("ErrorCode"), "TR_ID_9");
    EXPECT_EQ(error.Field("DeviceId"), SettingManager::DeviceUniqueIdentifier());

    std::optional<std::pair<bool, int>> logged;
    ServerApi::IapLogData data{"1", "2", "3", "4", "purchase-7", "gold_pack", "device", "1.0.0", "2024-02-01", "5",
                               "Android"};
    api.IapLog(data, [&logged](bool ok, int code) { logged = {ok, code}; });
    FramesUntil([&] { return logged.has_value(); });
    EXPECT_EQ(logged, (std::pair<bool, int>{false, -1}));
    const FakeRequest purchase = Last("iapLog.php");
    EXPECT_EQ(Names(purchase),
              (std::vector<std::string>{"BeforeRub", "BeforeGold", "AfterRub", "AfterGold", "PurchId", "ProductId",
                                        "DeviceId", "AppVersion", "InstallDate", "Level", "Platform"}));
    EXPECT_EQ(purchase.Field("PurchId"), "purchase-7");
    EXPECT_FALSE(log.Contains("purchase-7")) << "the ids stay out of the log";
}

TEST_F(ServerApiTest, TaskAnalyticsCarryTheSignedInPlayerOnlyWhenThereIsOne) {
    Singleton::SetIsFirstRunGame(true);
    SettingManager::SetInstallDate("2024-02-20 12:00:00");
    Singleton::Instance().gameDataManager = GameDataManager::Create();
    const ServerApi::TaskDoneList tasks{{"PlayerTaskStateProduce", true}, {"PlayerTaskStateHire", false}};
    const ServerApi::Identity signedIn{"Facebook", "player-1", ""};
    const engine::HttpForm anonymous = ServerApi::BuildWWWFormPTaskAnalytics(tasks, 1, nullptr);
    const engine::HttpForm named = ServerApi::BuildWWWFormPTaskAnalytics(tasks, 1, &signedIn);
    const auto names = [](const engine::HttpForm& form) {
        std::vector<std::string> all;
        for (const auto& [name, value] : form.Fields()) all.push_back(name);
        return all;
    };
    EXPECT_EQ(names(anonymous), (std::vector<std::string>{"Method", "TaskType", "DeviceId", "AppVersion",
                                                          "InstallDate", "PlayDay", "Level", "Xp", "Ag", "Au", "Rb",
                                                          "PlayerTaskStateProduce", "PlayerTaskStateHire"}));
    EXPECT_EQ(names(named), (std::vector<std::string>{"Method", "TaskType", "DeviceId", "AppVersion", "InstallDate",
                                                      "PlayDay", "Platform", "UserId", "Level", "Xp", "Ag", "Au",
                                                      "Rb", "PlayerTaskStateProduce", "PlayerTaskStateHire"}));
    const auto field = [](const engine::HttpForm& form, const std::string& name) {
        for (const auto& [key, value] : form.Fields())
            if (key == name) return value;
        return std::string();
    };
    // The test clock stands at 2024-03-01 12:00, ten whole days on in a leap year, counted on the device without a
    // server time.
    EXPECT_EQ(field(named, "PlayDay"), "10");
    EXPECT_EQ(field(named, "UserId"), CryptoStr::CreateMD5Str("player-1"));
    EXPECT_EQ(field(named, "UserId").size(), 32u);
    EXPECT_EQ(field(named, "Rb"), "0");
    EXPECT_EQ(field(named, "PlayerTaskStateProduce"), "1");
    EXPECT_EQ(field(named, "PlayerTaskStateHire"), "0");

    server.Serve("analytics.php", AnswerWith(200, "ok"));
    api.SendPTaskAnalytics(tasks, 2);
    EXPECT_EQ(Last("analytics.php").Field("TaskType"), "2");
}

}  // namespace
}  // namespace online::testing
