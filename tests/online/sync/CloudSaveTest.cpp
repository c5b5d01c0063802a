// The cloud save against the fake server that keeps uploads by identity: the first sign-in's upload, a second
// device offered the cloud's save and choosing it or its own, and the failures that must leave the game and the
// last-sync time as they were.
#include "online/sync/CloudSaveManagerOwnServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "online/cloud/QuorCloud.h"
#include "online/gs/GSManager.h"
#include "tests/online/SignInFixture.h"
#include "tests/support/FakeScripts.h"

namespace online::testing {
namespace {

using joinery::testing::AnswerWith;

constexpr const char* Email = "first@mail.test";
constexpr const char* Password = "secret7";

class CloudSaveTest : public SignInFixture {
protected:
    CloudSaveTest() {
        SettingManager::Instance().SetCloudSaveEnabled(true);
    }

    CloudSaveManagerOwnServer& Cloud() { return dynamic_cast<CloudSaveManagerOwnServer&>(CloudSaveManager::Instance()); }
    // A game of this device at that level and silver, dated that day.
    void Play(int lvl, double rub, int day) {
        auto state = GameDataManager::Create();
        state->playerState->SetLvl(lvl);
        state->playerState->SetMoneyRUB(rub);
        state->gameDateTime = engine::DateTime(2026, 3, day, 10, 0, 0);
        Singleton::Instance().gameDataManager = state;
    }
    void SignIn(bool login) {
        GSManager::Instance().UserLogIn(true);
        Settle();
        Submit(Email, Password, login);
        Settle();
    }
    std::size_t Uploads() const {
        std::size_t count = 0;
        for (const auto& request : server.Requests("user.php")) count += request.Field("Method") == "1";
        return count;
    }
    // Waits until `count` requests reached "user.php" and every answer came back and was handled.
    void AwaitUserRequests(std::size_t count) {
        FramesUntil([&] {
            Step(0.0f);
            return server.Requests("user.php").size() >= count && client->RunningCount() == 0;
        });
        Settle();
    }
    bool ErrorShown() {
        return SyncDialog().IsActive() && SyncDialog().currentDialogType == ProfileSyncDialog::DialogType::SyncError;
    }

    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
};

TEST_F(CloudSaveTest, AFirstSignInUploadsAndASecondDeviceChoosesTheCloudOrItsOwn) {
    Play(7, 5000, 5);
    SignIn(/*login=*/false);
    // The status (not found: on), the forced summary (not found), the upload.
    AwaitUserRequests(3);
    ASSERT_TRUE(saves.Kept("cloud-1")) << "the unknown player's save went up";
    EXPECT_EQ(saves.Kept("cloud-1")->at("Level"), "7");
    EXPECT_EQ(GameDataManager::Instance()->lastSavedDataPlayerId, "cloud-1");
    EXPECT_EQ(Cloud().GetSyncDateStr(false).find("--"), std::string::npos) << Cloud().GetSyncDateStr(false);
    EXPECT_FALSE(SyncDialog().IsActive());

    // The same game signs out: the save is in step, so nothing more goes up.
    const std::size_t uploaded = Uploads();
    GSManager::Instance().UserSignOut();
    AwaitUserRequests(4);
    EXPECT_FALSE(GSManager::Instance().UserIsAuthenticated());
    EXPECT_EQ(Uploads(), uploaded);

    // A second device with an older game signs in: it is offered the cloud's save.
    Play(2, 100, 1);
    CloudSaveManager::ResetStatics();
    SignIn(/*login=*/true);
    FramesUntil([&] { return SyncDialog().IsActive(); });
    ASSERT_TRUE(SyncDialog().IsActive());
    ASSERT_EQ(SyncDialog().currentDialogType, ProfileSyncDialog::DialogType::SyncType);
    EXPECT_EQ(Uploads(), uploaded) << "the older device's save never goes over the cloud's";
    EXPECT_EQ(SyncDialog().cloud.levelNum->GetText(), "7");
    EXPECT_EQ(SyncDialog().device.levelNum->GetText(), "2");
    EXPECT_EQ(SyncDialog().cloud.agText->GetText(), Singleton::Int2Str(5000, true));

    SyncDialog().SyncFromCloud();
    Settle();
    EXPECT_FALSE(SyncDialog().IsActive());
    EXPECT_EQ(GameDataManager::Instance()->playerState->Lvl(), 7);
    EXPECT_EQ(GameDataManager::Instance()->playerState->MoneyRUB(), 5000);
}

TEST_F(CloudSaveTest, KeepingThisDeviceUploadsItWithANewGameDate) {
    Play(7, 5000, 5);
    SignIn(false);
    AwaitUserRequests(3);
    GSManager::Instance().UserSignOut();
    AwaitUserRequests(4);
    Play(2, 100, 1);
    SignIn(true);
    FramesUntil([&] { return SyncDialog().IsActive(); });
    ASSERT_TRUE(SyncDialog().IsActive());
    const std::size_t before = server.Requests("user.php").size();
    const engine::DateTime chosen = Singleton::CurrentDateTime().TruncateToSeconds();

    SyncDialog().SyncToCloud();
    AwaitUserRequests(before + 1);
    EXPECT_EQ(GameDataManager::Instance()->playerState->Lvl(), 2) << "the device's game goes on";
    EXPECT_EQ(GameDataManager::Instance()->gameDateTime, chosen) << "the game date is the moment of the choice";
    EXPECT_EQ(saves.Kept("cloud-1")->at("Level"), "2");
    EXPECT_EQ(saves.Kept("cloud-1")->at("ActualDate"),
              SettingManager::DateTime2Str(GameDataManager::Instance()->gameDateTime, false));
}

TEST_F(CloudSaveTest, UploadCodesAndFailures) {
    struct Row {
        const char* what;
        joinery::testing::FakeScript upload;
        bool error;
    };
    const Row rows[] = {
        {"kept newer (4)", AnswerWith(200, R"({"ResponseCode":"4"})"), false},
        {"queued (5)", AnswerWith(200, R"({"ResponseCode":"5"})"), false},
        {"a 500 page", AnswerWith(500, "oops"), true},
        {"text that is not JSON", AnswerWith(200, "<html>busy</html>"), true},
    };
    Play(7, 5000, 5);
    SignIn(false);
    AwaitUserRequests(3);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cloud().SavedDateTimeStr = "2026-01-01 00:00:00";
        GameDataManager::Instance()->lastSavedDataPlayerId.clear();
        server.Serve("user.php", [&, inner = saves.Script(), upload = row.upload](const auto& request) {
            return request.Field("Method") == "1" ? upload(request) : inner(request);
        });
        const std::size_t before = server.Requests("user.php").size();
        Cloud().SetAllDataToCloud(false, nullptr);
        AwaitUserRequests(before + 1);
        EXPECT_EQ(ErrorShown(), row.error);
        EXPECT_EQ(GameDataManager::Instance()->lastSavedDataPlayerId, "") << "only a kept upload records the player";
        if (row.error) {
            EXPECT_EQ(Cloud().SavedDateTimeStr, "2026-01-01 00:00:00");
        }
        if (SyncDialog().IsActive()) SyncDialog().CloseWindow();
        Settle();
    }
}

TEST_F(CloudSaveTest, ADownloadThatDoesNotDecodeShowsTheErrorAndLeavesTheGame) {
    Play(7, 5000, 5);
    SignIn(false);
    AwaitUserRequests(3);
    for (const char* savedData : {"", "bm90IGEgc2F2ZQ=="}) {
        SCOPED_TRACE(savedData);
        server.Serve("user.php", [&, inner = saves.Script(), savedData](const auto& request) {
            if (request.Field("Method") != "3") return inner(request);
            joinery::testing::FakeReply reply = inner(request);
            const std::string body = reply.body;
            const std::size_t at = body.find("\"SavedData\":\"");
            const std::size_t end = body.find('"', at + 13);
            reply.body = body.substr(0, at + 13) + savedData + body.substr(end);
            return reply;
        });
        Play(2, 100, 1);
        const std::shared_ptr<GameDataManager> running = Singleton::Instance().gameDataManager;
        const std::size_t before = server.Requests("user.php").size();
        Cloud().DoSaveRequest(true, true, nullptr);
        AwaitUserRequests(before + 2);
        EXPECT_TRUE(ErrorShown());
        EXPECT_EQ(Singleton::Instance().gameDataManager, running);
        EXPECT_EQ(running->playerState->Lvl(), 2);
        if (SyncDialog().IsActive()) SyncDialog().CloseWindow();
        Settle();
    }
}

TEST_F(CloudSaveTest, ThePeriodicSyncComesOnlyWithAnIntervalAndThenEveryOtherTick) {
    Play(7, 5000, 5);
    SignIn(false);
    AwaitUserRequests(3);
    for (const auto& [interval, summaries] : {std::pair{0, 0u}, std::pair{1, 3u}}) {
        SCOPED_TRACE(interval);
        CloudSaveManager::ResetStatics();
        config.SetSyncCloudInterval(interval);
        const std::size_t before = server.Requests("user.php").size();
        for (int tick = 0; tick < 7; ++tick) Cloud().ProcessSyncByInterval();
        AwaitUserRequests(before + summaries);
        std::size_t asked = 0;
        const auto requests = server.Requests("user.php");
        for (std::size_t at = before; at < requests.size(); ++at) asked += requests[at].Field("Method") == "2";
        EXPECT_EQ(asked, summaries);
    }
}

TEST_F(CloudSaveTest, DisablingWritesTheSwitchAndSignOutWaitsForTheServer) {
    Play(7, 5000, 5);
    SignIn(false);
    AwaitUserRequests(3);
    EXPECT_EQ(saves.Kept("cloud-1")->at("AutoSave"), "1");

    // Unreachable: the sign-out's synchronisation fails, the player stays signed in and sees the error.
    server.Serve("user.php", AnswerWith(500, "down"));
    const std::size_t before = server.Requests("user.php").size();
    GSManager::Instance().UserSignOut();
    AwaitUserRequests(before + 1);
    EXPECT_TRUE(GSManager::Instance().UserIsAuthenticated());
    EXPECT_TRUE(ErrorShown());
    SyncDialog().CloseWindow();
    Settle();

    server.Serve("user.php", saves.Script());
    CloudSaveManager::Instance().Disable(true, false);
    AwaitUserRequests(before + 2);
    EXPECT_FALSE(SettingManager::Instance().CloudSaveEnabled());
    EXPECT_EQ(Message(), LangManager::Translate(CloudSaveManager::DISABLE_MESSAGE_LABEL));
    EXPECT_EQ(saves.Kept("cloud-1")->at("AutoSave"), "0");
    CloseMessage();

    // Off, the sign-out goes at once.
    GSManager::Instance().UserSignOut();
    Settle();
    EXPECT_FALSE(GSManager::Instance().UserIsAuthenticated());
}

TEST_F(CloudSaveTest, TheStatusCheckFollowsTheServersSwitch) {
    Play(7, 5000, 5);
    SignIn(false);
    AwaitUserRequests(3);
    CloudSaveManager::Instance().Disable(false, false);
    AwaitUserRequests(4);
    ASSERT_EQ(saves.Kept("cloud-1")->at("AutoSave"), "0");

    // Turned on here while the server holds it off, as another device left it: the check turns it off, uploading
    // nothing.
    SettingManager::Instance().SetCloudSaveEnabled(true);
    const std::size_t uploads = Uploads();
    const std::size_t before = server.Requests("user.php").size();
    CloudSaveManager::Instance().DoSyncStatusRequest();
    AwaitUserRequests(before + 1);
    EXPECT_FALSE(SettingManager::Instance().CloudSaveEnabled());
    EXPECT_EQ(Uploads(), uploads);
    EXPECT_EQ(saves.Kept("cloud-1")->at("AutoSave"), "0");

    // Held on by the server while off here: the check turns it on and syncs.
    CloudSaveManager::Instance().Enable(true);
    AwaitUserRequests(server.Requests("user.php").size() + 2);
    ASSERT_EQ(saves.Kept("cloud-1")->at("AutoSave"), "1");
    SettingManager::Instance().SetCloudSaveEnabled(false);
    CloudSaveManager::Instance().DoSyncStatusRequest();
    AwaitUserRequests(server.Requests("user.php").size() + 2);
    EXPECT_TRUE(SettingManager::Instance().CloudSaveEnabled());
    EXPECT_FALSE(ErrorShown());
}

}  // namespace
}  // namespace online::testing
