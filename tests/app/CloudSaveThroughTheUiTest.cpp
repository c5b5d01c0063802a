// Cloud saves and promo codes as a player meets them, from the main screen by taps, the deployment naming the fake
// server that keeps uploads by identity. An older game waits on one device while a second device starts a newer
// one, signs in to a new account and uploads, and turns auto-sync off and on again; the last-sync line and the sync button follow.
// Back on the older device, signing in offers both saves, "from the cloud" brings the newer game's wallet, and a
// promo code from the profile adds 50 Rb. The periodic sync runs through the game's tick only with an interval.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigManager.h"
#include "engine/app/InputEvent.h"
#include "engine/object/ObjectFind.h"
#include "online/cloud/QuorCloudWindowController.h"
#include "online/gs/GSManager.h"
#include "online/promo/PromocodeWindowController.h"
#include "online/sync/ProfileSyncDialog.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "tests/support/FakeCloudAccounts.h"
#include "tests/support/FakeCloudSaves.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakeScripts.h"
#include "windows/hud/MoneyPanelController.h"
#include "windows/settings/SettingController.h"
#include "windows/settings/SettingWindowController.h"

namespace joinery::testing {
namespace {

constexpr const char* Email = "player@mail.test";
constexpr const char* Password = "secret7";

class CloudSaveThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static SettingWindowController& Settings() { return *SettingWindowController::Instance(); }
    static QuorCloudWindowController& Account() { return *QuorCloudWindowController::Instance(); }
    static ProfileSyncDialog& SyncDialog() { return *ProfileSyncDialog::Instance(); }
    static PromocodeWindowController& Promo() { return *PromocodeWindowController::Instance(); }
    static MoneyPanelController& Money() { return *engine::FindObjectOfType<MoneyPanelController>(); }
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : ""; }

    void OnProcessStart() override {
        DeploymentSettings deployment = DeploymentSettings::Current();
        deployment.serverNameURL = server.BaseUrl();
        DeploymentSettings::Install(deployment);
    }
    CloudSaveThroughTheUiTest() {
        server.Serve("cloud.php", accounts.Script());
        server.Serve("user.php", saves.Script());
    }
    void OpenSettings() {
        ASSERT_TRUE(TapChecked(Part(*engine::FindObjectOfType<SettingController>(), "settings")));
        ASSERT_TRUE(Settings().IsActive());
    }
    void OpenTab(const char* tab) {
        if (!Settings().IsActive()) ASSERT_NO_FATAL_FAILURE(OpenSettings());
        ASSERT_TRUE(TapChecked(Part(Settings(), tab)));
    }
    void CloseSettings() { ASSERT_TRUE(TapChecked(Part(Settings(), "close"))); }
    void Type(const engine::InputField& field, const std::string& text) {
        ASSERT_TRUE(TapChecked(field.GetGameObject()));
        backend->Queue(engine::InputEvent::Typed(text));
        Frames(2);
    }
    // Frames, the network given its time, until the condition holds.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1500 && !done(); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The account window open: the e-mail and password typed and registration or login tapped.
    void SignInThroughTheWindow(bool registration) {
        ASSERT_TRUE(FramesUntil([] { return Account().IsActive(); }));
        ASSERT_NO_FATAL_FAILURE(Type(*Account().emailField, Email));
        ASSERT_NO_FATAL_FAILURE(Type(*Account().passwordField, Password));
        ASSERT_TRUE(TapChecked(registration ? Account().registrationButton->GetGameObject()
                                            : Account().loginButton->GetGameObject()));
        ASSERT_TRUE(FramesUntil([] { return !Account().IsActive(); }));
    }
    std::size_t Requests(const char* method) const {
        std::size_t count = 0;
        for (const FakeRequest& request : server.Requests("user.php")) count += request.Field("Method") == method;
        return count;
    }
    // Profile, Login: a new account registers; the server knows no save of it, so auto-sync turns on and the save
    // goes up. Then Settings, auto-sync off and on again: the save goes up once more.
    void SignInAndTurnAutoSyncOn() {
        ASSERT_NO_FATAL_FAILURE(OpenTab("tabProfile"));
        ASSERT_TRUE(TapChecked(Settings().userLoginButton->GetGameObject()));
        ASSERT_NO_FATAL_FAILURE(SignInThroughTheWindow(true));
        ASSERT_TRUE(FramesUntil([this] { return saves.Kept("cloud-1").has_value(); }));
        Settle();
        ASSERT_NO_FATAL_FAILURE(OpenTab("tabSetting"));
        ASSERT_TRUE(Settings().autoSyncToggle->IsOn());
        ASSERT_TRUE(TapChecked(Settings().autoSyncToggle->GetGameObject()));
        ASSERT_FALSE(Settings().autoSyncToggle->IsOn());
        ASSERT_TRUE(FramesUntil([this] { return saves.Kept("cloud-1")->at("AutoSave") == "0"; }));
        const std::size_t uploads = Requests("1");
        ASSERT_TRUE(TapChecked(Settings().autoSyncToggle->GetGameObject()));
        ASSERT_TRUE(Settings().autoSyncToggle->IsOn());
        ASSERT_TRUE(FramesUntil([&] { return Requests("1") > uploads; }));
        Settle();
        EXPECT_EQ(saves.Kept("cloud-1")->at("AutoSave"), "1");
    }

    FakeGameServer server;
    FakeCloudAccounts accounts;
    FakeCloudSaves saves;
};

TEST_F(CloudSaveThroughTheUiTest, TheOlderDeviceTakesTheNewerGameFromTheCloudAndAPromoCodeAddsRb) {
    server.Serve("promocode.php", AnswerWith(200, "1@gift@2@50"));
    // The older game, left for a while.
    ASSERT_NO_FATAL_FAILURE(Start(true));
    Wait(120);
    const double olderRub = Wallet().MoneyRUB();
    ASSERT_NO_FATAL_FAILURE(SwitchDevice());

    // The newer game on the second device, richer than a fresh one.
    ASSERT_NO_FATAL_FAILURE(Start(true));
    Wallet().SetMoneyRUB(olderRub + 123456);
    Wallet().SetMoneyGold(77);
    Frames(2);
    ASSERT_NO_FATAL_FAILURE(SignInAndTurnAutoSyncOn());
    EXPECT_TRUE(GSManager::Instance().UserIsAuthenticated());
    EXPECT_TRUE(Settings().autoSyncToggle->IsOn());
    const std::size_t uploads = Requests("1");
    EXPECT_GE(uploads, 1u);
    ASSERT_NO_FATAL_FAILURE(OpenTab("tabProfile"));
    const std::string lastSync = TextOf(Settings().lastSaveText);
    EXPECT_NE(lastSync.find(':'), std::string::npos) << lastSync << ": the time of the upload";
    // The sync button syncs now: the save is asked for, found equal, and sent again as the player asked.
    Wait(60);
    ASSERT_TRUE(TapChecked(Settings().syncCloudButton->GetGameObject()));
    ASSERT_TRUE(FramesUntil([&] { return Requests("1") > uploads; }));
    ASSERT_TRUE(FramesUntil([] { return Settings().syncCloudButton->Interactable(); }));
    EXPECT_NE(TextOf(Settings().lastSaveText), lastSync);
    ASSERT_NO_FATAL_FAILURE(CloseSettings());
    const std::string newerRubShown = TextOf(Money().rubValueText);
    const std::string newerGoldShown = TextOf(Money().goldValueText);
    ASSERT_NO_FATAL_FAILURE(SwitchDevice());

    // The older device signs in from the profile and is offered both saves.
    ASSERT_NO_FATAL_FAILURE(Start(false));
    EXPECT_EQ(Wallet().MoneyRUB(), olderRub);
    EXPECT_NE(TextOf(Money().rubValueText), newerRubShown);
    ASSERT_NO_FATAL_FAILURE(OpenTab("tabProfile"));
    ASSERT_TRUE(TapChecked(Settings().userLoginButton->GetGameObject()));
    ASSERT_NO_FATAL_FAILURE(SignInThroughTheWindow(false));
    ASSERT_TRUE(FramesUntil([] {
        return SyncDialog().IsActive() && SyncDialog().currentDialogType == ProfileSyncDialog::DialogType::SyncType;
    }));
    Settle();
    ASSERT_TRUE(TapChecked(Part(SyncDialog(), "fromCloud")));
    ASSERT_TRUE(FramesUntil([&] { return Wallet().MoneyRUB() == olderRub + 123456; }));
    // The restored game comes up behind the loading screen.
    ASSERT_TRUE(FramesUntil([] { return WindowController::WindowCounter() == 0; }))
        << (WindowController::TopWindow() ? WindowController::TopWindow()->GetGameObject().Name() : "");
    Settle();
    EXPECT_EQ(Wallet().MoneyGold(), 77);
    EXPECT_EQ(TextOf(Money().rubValueText), newerRubShown);
    EXPECT_EQ(TextOf(Money().goldValueText), newerGoldShown);

    // Settings, Promo code: ten characters, Activate, and the Rb arrive.
    const double rb = Wallet().MoneyRb();
    ASSERT_NO_FATAL_FAILURE(OpenTab("tabProfile"));
    ASSERT_TRUE(TapChecked(*Settings().promoCodeButton.Get()));
    ASSERT_TRUE(Promo().IsActive());
    ASSERT_NO_FATAL_FAILURE(Type(*Promo().pcField, "GIFT500000"));
    ASSERT_TRUE(Promo().activateButton->Interactable());
    ASSERT_TRUE(TapChecked(Promo().activateButton->GetGameObject()));
    ASSERT_TRUE(FramesUntil([&] { return Wallet().MoneyRb() > rb; }));
    Settle();
    EXPECT_EQ(Wallet().MoneyRb(), rb + 50);
    EXPECT_FALSE(Promo().IsActive());
    ASSERT_EQ(server.Requests("promocode.php").size(), 1u);
    EXPECT_EQ(server.Requests("promocode.php")[0].Field("Promocode"), "GIFT500000");
    EXPECT_TRUE(UnboundButtons().empty()) << *UnboundButtons().begin();
}

TEST_F(CloudSaveThroughTheUiTest, ThePeriodicSyncRunsThroughTheTickOnlyWithAnInterval) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    ASSERT_NO_FATAL_FAILURE(SignInAndTurnAutoSyncOn());
    ASSERT_NO_FATAL_FAILURE(CloseSettings());
    // Every other tick with an interval of one: the counter must pass it.
    for (const auto& [interval, summaries] : {std::pair{0, 0u}, std::pair{1, 3u}}) {
        SCOPED_TRACE(interval);
        RemoteConfigManager::Instance()->SetSyncCloudInterval(interval);
        const std::size_t before = Requests("2");
        for (int tick = 0; tick < 6; ++tick) Wait(1);
        FramesUntil([&] { return Requests("2") >= before + summaries; });
        Settle();
        EXPECT_EQ(Requests("2") - before, summaries);
    }
}

}  // namespace
}  // namespace joinery::testing
