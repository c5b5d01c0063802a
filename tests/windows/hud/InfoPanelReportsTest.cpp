// The diagnostic reports against the fake server: field order, what counts as sent, and the re-sending while the
// server does not take them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "engine/object/GameObject.h"
#include "engine/platform/SystemInfo.h"
#include "engine/time/TimeSpan.h"
#include "tests/core/server/OnlineTest.h"
#include "windows/hud/InfoPanelController.h"

namespace {

using joinery::testing::AnswerWith;
using joinery::testing::FakeRequest;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Sends the info panel's diagnostic reports to a fake server and compares what arrives, both the
// fields with their order and the number of requests. Each test sends through the panel, waits
// with Received until the request arrives, and calls Settle before it looks at the panel's lists,
// because these depend on the answer. NextCycle then moves time on by one re-send interval.
// Messages and path errors wait in lists until a success status comes back, while a salary log
// gets a single attempt.
std::vector<std::string> Names(const FakeRequest& request) {
    std::vector<std::string> names;
    for (const auto& [name, value] : request.fields) names.push_back(name);
    return names;
}

// Every script answers 200 by default, so a test replaces only the answer it wants to fail.
class InfoPanelReportsTest : public core::testing::OnlineTest {
protected:
    InfoPanelReportsTest() {
        // The base address is set before the first frame, so the panel has a report server by the
        // time it runs. The frame itself has zero length and adds nothing to the re-send interval.
        config.SetServerNameURL(server.BaseUrl());
        for (const char* script : {"message.php", "pathAndroid.php", "salaryLog.php"})
            server.Serve(script, AnswerWith(200, "ok"));
        Step(0.0f);
    }

    // Frames until the script has this many requests.
    bool Received(const std::string& script, std::size_t count) {
        // Counts requests that reached the server, whatever was answered, so a dropped or refused
        // upload counts too. It says nothing about whether the client has handled the answer.
        return FramesUntil([&] { return server.Requests(script).size() >= count; });
    }
    // Lets the uploads in flight come back.
    void Settle() {
        // Waits for the client to have no upload running, then gives one more frame without
        // elapsed time to code that continues after an upload.
        FramesUntil([&] { return client->RunningCount() == 0; });
        Step(0.0f);
    }
    // The three-second cycle of the re-send routine.
    void NextCycle() { Step(InfoPanelController::RESEND_INTERVAL); }

    // Members are initialised in the order of declaration, so the config exists before the panel,
    // and both exist before the constructor body uses them.
    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    InfoPanelController& panel = engine::GameObject::Create("InfoPanel").AddComponent<InfoPanelController>();
};

TEST_F(InfoPanelReportsTest, MessageSendsItsFieldsInOrderWithLevelZeroWithoutAGame) {
    panel.SendMessage2Server("GameManager_ERROR_3 boom");
    ASSERT_TRUE(Received("message.php", 1));
    const FakeRequest request = server.Requests("message.php")[0];
    // The names are compared as a list, so a changed order fails just as a missing field does.
    EXPECT_EQ(Names(request), (std::vector<std::string>{"Message", "DeviceId", "AppVersion", "Level", "Platform"}));
    EXPECT_EQ(request.Field("Message"), "GameManager_ERROR_3 boom");
    EXPECT_EQ(request.Field("DeviceId"), SettingManager::DeviceUniqueIdentifier());
    EXPECT_EQ(request.Field("AppVersion"), InfoPanelController::APP_VERSION);
    // No game data has been created in this test, and the report must still go out, with level 0
    // in place of the player's.
    EXPECT_EQ(request.Field("Level"), "0");
    EXPECT_EQ(request.Field("Platform"), "None");
}

TEST_F(InfoPanelReportsTest, MessageCarriesThePlayersLevel) {
    // Game data is created here so that the report has a player to take the level from.
    Singleton::Instance().gameDataManager = GameDataManager::Create();
    Singleton::Instance().gameDataManager->playerState->SetLvl(7);
    panel.SendMessage2Server("m");
    ASSERT_TRUE(Received("message.php", 1));
    EXPECT_EQ(server.Requests("message.php")[0].Field("Level"), "7");
}

TEST_F(InfoPanelReportsTest, PathErrorSendsNullForAbsentTextsInOrder) {
    engine::SystemInfo::OverrideOperatingSystem("Android OS 9 / API-28");
    SettingManager::SetInstallDate("2024-01-02 03:04:05");
    // An absent text still gets its field, filled with the word "Null", so the number and order of
    // the fields stay the same for every path error.
    panel.SendPathError(std::nullopt, std::string("/new"), "moved", std::nullopt);
    ASSERT_TRUE(Received("pathAndroid.php", 1));
    const FakeRequest request = server.Requests("pathAndroid.php")[0];
    EXPECT_EQ(request.fields, (Fields{{"PathError", "1"},
                                      {"OldPath", "Null"},
                                      {"NewPath", "/new"},
                                      {"AndroidVersion", "Android OS 9 / API-28"},
                                      {"Comment", "moved"},
                                      {"DeviceId", SettingManager::DeviceUniqueIdentifier()},
                                      {"AppVersion", std::string(InfoPanelController::APP_VERSION)},
                                      {"InstallDate", "2024-01-02 03:04:05"},
                                      {"ErrorCode", "Null"}}));
    // Takes the override off again, since it was set through a static call and not on an object of
    // this test.
    engine::SystemInfo::OverrideOperatingSystem(std::nullopt);
}

TEST_F(InfoPanelReportsTest, SalaryLogSendsLocalTimesAndTheOffsetInHours) {
    clock->SetOffset(engine::TimeSpan::FromMinutes(330));
    const engine::TimeSpan offset = engine::TimeSpan::FromMinutes(330);
    const engine::DateTimeOffset current(engine::DateTime(2024, 3, 1, 17, 30, 0, 0), offset);
    const engine::DateTimeOffset previous(engine::DateTime(2024, 2, 29, 17, 30, 0, 0), offset);
    // The pay times are given in UTC, unlike the two above, which already carry the offset. The
    // report has to convert them: 06:00 plus 330 minutes is 11:30.
    const engine::DateTime lastPay(2024, 3, 1, 6, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::DateTime preLastPay(2024, 3, 1, 6, 0, 0, 0, engine::DateTimeKind::Utc);
    panel.SendSalaryLogError(current, previous, lastPay, preLastPay);
    ASSERT_TRUE(Received("salaryLog.php", 1));
    const FakeRequest request = server.Requests("salaryLog.php")[0];
    EXPECT_EQ(Names(request), (std::vector<std::string>{"CurrentDateTime", "PreCurrentDateTime", "LastPayDateTime",
                                                        "PreLastPayDateTime", "Offset", "DeviceId", "AppVersion",
                                                        "InstallDate"}));
    EXPECT_EQ(request.Field("CurrentDateTime"), "2024-03-01 17:30:00");
    EXPECT_EQ(request.Field("PreCurrentDateTime"), "2024-02-29 17:30:00");
    EXPECT_EQ(request.Field("LastPayDateTime"), "2024-03-01 11:30:00");
    // The offset is sent in hours with its fraction: 330 / 60 = 5.5.
    EXPECT_EQ(request.Field("Offset"), "5.5");
}

TEST_F(InfoPanelReportsTest, OnlyASuccessStatusCountsAsSent) {
    server.Serve("message.php", AnswerWith(500, "down"));
    panel.SendMessage2Server("m");
    panel.SendMessage2Server("m");
    ASSERT_TRUE(Received("message.php", 2));
    Settle();
    // Both sends reached the server and both got a 500, yet the same text is kept only once. An
    // answer alone is not enough; the status decides.
    EXPECT_EQ(panel.messageList, (std::vector<std::string>{"m"}));

    server.Serve("message.php", AnswerWith(200, "ok"));
    NextCycle();
    ASSERT_TRUE(Received("message.php", 3));
    Settle();
    EXPECT_TRUE(panel.messageList.empty());
    NextCycle();
    Settle();
    // Two first attempts and one re-send make 3. The further cycle must add nothing, because the
    // accepted message has left the list.
    EXPECT_EQ(server.Requests("message.php").size(), 3u);
}

TEST_F(InfoPanelReportsTest, AFailedReportIsTriedEveryCycleUntilTheServerTakesIt) {
    // The connection is dropped without any status, which has to count as a failure just like a
    // refusal.
    server.Serve("pathAndroid.php", joinery::testing::DropConnection());
    panel.SendPathError(std::string("/old"), std::string("/new"), "c", std::string("_K4_"));
    panel.SendPathError(std::string("/old"), std::string("/new"), "c", std::string("_K4_"));
    ASSERT_TRUE(Received("pathAndroid.php", 2));
    Settle();
    // The same report twice is kept once.
    ASSERT_EQ(panel.pathErrorList.size(), 1u);

    NextCycle();
    // One kept entry means one request per cycle, so the count goes from 2 to 3 and not to 4.
    ASSERT_TRUE(Received("pathAndroid.php", 3));
    Settle();
    EXPECT_EQ(panel.pathErrorList.size(), 1u);

    server.Serve("pathAndroid.php", AnswerWith(200, "ok"));
    NextCycle();
    ASSERT_TRUE(Received("pathAndroid.php", 4));
    Settle();
    EXPECT_TRUE(panel.pathErrorList.empty());
    // Index 3 is the fourth request, the one accepted, and it still carries the original path
    // after the failed attempts.
    EXPECT_EQ(server.Requests("pathAndroid.php")[3].Field("OldPath"), "/old");
}

TEST_F(InfoPanelReportsTest, AFailedSalaryLogIsNotSentAgain) {
    server.Serve("salaryLog.php", AnswerWith(500, "down"));
    panel.SendSalaryLogError({}, {}, {}, {});
    ASSERT_TRUE(Received("salaryLog.php", 1));
    Settle();
    NextCycle();
    Settle();
    // A whole interval has passed since the 500, and the count stays at 1: this report is not
    // queued.
    EXPECT_EQ(server.Requests("salaryLog.php").size(), 1u);
}

TEST_F(InfoPanelReportsTest, WithoutAReportServerNothingIsQueuedAndOneLineSaysSo) {
    config.SetServerNameURL("");
    panel.SendMessage2Server("m");
    panel.SendPathError(std::nullopt, std::nullopt, "c", std::nullopt);
    NextCycle();
    EXPECT_TRUE(panel.messageList.empty());
    EXPECT_TRUE(panel.pathErrorList.empty());
    // Not one request may go out, neither at the time of the calls nor in the cycle that follows.
    EXPECT_EQ(server.ReceivedCount(), 0);
    int lines = 0;
    // Each comparison adds 0 or 1, so the sum is the number of log entries with the phrase. Two
    // reports of different kinds and a cycle must still produce one line in total.
    for (const auto& entry : log.entries) lines += entry.message.find("no report server") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
