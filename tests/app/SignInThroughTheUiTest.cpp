// The own cloud account as a player signs in to it, from the main screen by taps, with the deployment naming the
// fake server: Settings, Profile shows the service and Login; Login opens the account window, the typed password
// shows as a mask, and a new account signs in there; the user id's digest and the sign-out caption follow, the next
// start signs in without the window, and signing out empties the id. Every button shown on the way is bound.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/lang/LangManager.h"
#include "core/settings/DeploymentSettings.h"
#include "core/utils/CryptoStr.h"
#include "core/utils/TextFormat.h"
#include "engine/app/InputEvent.h"
#include "engine/object/ObjectFind.h"
#include "online/cloud/QuorCloudWindowController.h"
#include "online/gs/GSManager.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "tests/support/FakeCloudAccounts.h"
#include "tests/support/FakeCloudSaves.h"
#include "tests/support/FakeGameServer.h"
#include "windows/settings/SettingController.h"
#include "windows/settings/SettingWindowController.h"

namespace joinery::testing {
namespace {

class SignInThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static SettingWindowController& Settings() { return *SettingWindowController::Instance(); }
    static QuorCloudWindowController& Account() { return *QuorCloudWindowController::Instance(); }
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : ""; }

    // The deployment names the fake server at every start.
    void OnProcessStart() override {
        DeploymentSettings deployment = DeploymentSettings::Current();
        deployment.serverNameURL = server.BaseUrl();
        DeploymentSettings::Install(deployment);
    }
    void OpenProfile() {
        ASSERT_TRUE(TapChecked(Part(*engine::FindObjectOfType<SettingController>(), "settings")));
        ASSERT_TRUE(Settings().IsActive());
        ASSERT_TRUE(TapChecked(Part(Settings(), "tabProfile")));
    }
    void Type(const engine::InputField& field, const std::string& text) {
        ASSERT_TRUE(TapChecked(field.GetGameObject()));
        backend->Queue(engine::InputEvent::Typed(text));
        Frames(2);
    }
    // Frames, the network given its time, until the condition holds.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    FakeGameServer server;
    FakeCloudAccounts accounts;
    FakeCloudSaves saves;
};

TEST_F(SignInThroughTheUiTest, ANewAccountSignsInFromTheProfileAndStaysSignedInUntilSignOut) {
    server.Serve("cloud.php", accounts.Script());
    server.Serve("user.php", saves.Script());
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    ASSERT_NO_FATAL_FAILURE(OpenProfile());
    EXPECT_EQ(TextOf(Settings().gameServiceNameText), LangManager::Translate("LBLW0448"));
    EXPECT_EQ(TextOf(Settings().userIdText), "User ID: ");
    EXPECT_EQ(TextOf(Settings().userLoginButtonText), LangManager::Translate(SettingWindowController::LOGIN_LABEL));

    ASSERT_TRUE(TapChecked(Settings().userLoginButton->GetGameObject()));
    ASSERT_TRUE(Account().IsActive());
    ASSERT_NO_FATAL_FAILURE(Type(*Account().emailField, "player@mail.test"));
    ASSERT_NO_FATAL_FAILURE(Type(*Account().passwordField, "secret7"));
    EXPECT_EQ(Account().emailField->GetText(), "player@mail.test");
    EXPECT_EQ(Account().passwordField->TextComponent()->GetText(), "*******");
    ASSERT_TRUE(TapChecked(Account().registrationButton->GetGameObject()));
    ASSERT_TRUE(FramesUntil([] { return !Account().IsActive(); }));
    Settle();
    ASSERT_EQ(accounts.Count(), 1);
    EXPECT_TRUE(GSManager::Instance().UserIsAuthenticated());
    EXPECT_EQ(TextOf(Settings().userIdText), "User ID: " + CryptoStr::CreateMD5Str("cloud-1"));
    EXPECT_EQ(TextOf(Settings().userLoginButtonText), LangManager::Translate(SettingWindowController::LOGOUT_LABEL));

    // The next start signs in with the stored id, without the window.
    ASSERT_NO_FATAL_FAILURE(Restart());
    Settle();
    EXPECT_TRUE(GSManager::Instance().UserIsAuthenticated());
    EXPECT_FALSE(Account().IsActive());
    EXPECT_EQ(server.Requests("cloud.php").size(), 1u);
    ASSERT_NO_FATAL_FAILURE(OpenProfile());
    EXPECT_EQ(TextOf(Settings().userIdText), "User ID: " + CryptoStr::CreateMD5Str("cloud-1"));

    ASSERT_TRUE(TapChecked(Settings().userLoginButton->GetGameObject()));
    Settle();
    EXPECT_FALSE(GSManager::Instance().UserIsAuthenticated());
    EXPECT_EQ(TextOf(Settings().userIdText), "User ID: ");
    EXPECT_EQ(TextOf(Settings().userLoginButtonText), LangManager::Translate(SettingWindowController::LOGIN_LABEL));
    EXPECT_TRUE(UnboundButtons().empty()) << *UnboundButtons().begin();
}

}  // namespace
}  // namespace joinery::testing
