// The game-services sign-in: the own cloud account's window against the fake server's accounts, the login
// request's timing, and the platform's sign-in played by a scripted provider.
#include "online/gs/GSManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/CryptoStr.h"
#include "core/utils/TextFormat.h"
#include "engine/prefs/Preferences.h"
#include "online/cloud/QuorCloud.h"
#include "online/gs/GSManagerNative.h"
#include "tests/online/SignInFixture.h"
#include "tests/online/gs/ScriptedGameServices.h"
#include "ui/InfoCloudDialog.h"
#include "windows/NewLevelInfoController.h"
#include "windows/hud/InfoPanelController.h"

namespace online::testing {
namespace {

using joinery::testing::AnswerWith;
using RequestState = SettingManager::GSLoginRequestStatus;

// Plays the game-services sign-in from GSManager down to the recorded requests: first with the own
// cloud account, answered by the fake server, then with the platform's sign-in, answered by
// ScriptedGameServices. A test calls the manager or presses a window's button, lets the work
// settle, and compares what the manager, the SettingManager's login state, the dialogs and the
// server's request list then say. The login request's state (Wait, Done, Later, Never) and the
// flag of a running sign-in live in SettingManager, so several tests follow them from step to
// step. The scripted provider answers inside Answer(), so checks of the manager can follow it
// without a Settle().
std::string Label(std::string_view key) { return LangManager::Translate(key); }

class SignInTest : public SignInFixture {};

TEST_F(SignInTest, TheOwnCloudAccountSignsInThroughItsWindowAndTheNextStartWithoutIt) {
    GSManager& manager = GSManager::Instance();
    // With no provider bound, Instance() must pick the cloud implementation. The rest of the test
    // works on that implementation's window, so a wrong pick stops it here.
    ASSERT_NE(dynamic_cast<GSManagerQuorCloud*>(&manager), nullptr) << "no platform provider on the desktop";
    EXPECT_TRUE(manager.IsAvailable());
    manager.UserLogIn(true);
    Settle();
    ASSERT_TRUE(Window().IsActive());
    EXPECT_TRUE(Window().passwordField->IsPassword());

    // With login=false the window asks for a new account, which the request shows as Method "1".
    // The log-ins further down pass true.
    Submit("New.Player@Mail.test", "secret7", /*login=*/false);
    EXPECT_FALSE(Window().IsActive()) << Message();
    ASSERT_TRUE(manager.UserIsAuthenticated());
    EXPECT_EQ(manager.PlayerId(), "cloud-1");
    const std::optional<ServerApi::Identity> identity = manager.Identity();
    ASSERT_TRUE(identity);
    // The cloud id goes under the parameter name "Facebook" although no such sign-in took part.
    // The platform test expects "Google" in the same place, so this name tells the two kinds of id
    // apart.
    EXPECT_EQ(identity->nativeUserIdParmName, "Facebook");
    EXPECT_EQ(identity->nativeUserId, "cloud-1");
    const joinery::testing::FakeRequest sent = server.Requests("cloud.php").back();
    EXPECT_EQ(sent.Field("Method"), "1");
    // The request carries the digest of the password, not the typed text, so the expected value is
    // built with the same CreateMD5Str helper.
    EXPECT_EQ(sent.Field("Password"), CryptoStr::CreateMD5Str("secret7"));
    EXPECT_EQ(SettingManager::Instance().GSLoginRequestState(), RequestState::Done);
    EXPECT_TRUE(SettingManager::Instance().GSUserLoggedIn());
    EXPECT_EQ(Window().passwordField->GetText(), "") << "the field empties when the window closes";

    // The next start: the stored id signs in at the start's status check, with no window.
    GSManager::ResetStatics();
    // Both classes drop their static state, while the preferences keep the stored user id, as they
    // would between two runs. From here the test asks Instance() again instead of using the
    // reference taken at its beginning.
    QuorCloud::ResetStatics();
    EXPECT_FALSE(GSManager::Instance().UserIsAuthenticated());
    // All three arguments are true for the check at a start. The platform tests pass false, true,
    // false for the check on returning to the game.
    GSManager::Instance().ValidateUserStatus(true, true, true);
    Settle();
    EXPECT_TRUE(GSManager::Instance().UserIsAuthenticated());
    EXPECT_FALSE(Window().IsActive());
    // The count is still the one from creating the account, so the stored id was accepted without
    // another call to cloud.php.
    EXPECT_EQ(server.Requests("cloud.php").size(), 1u);

    // A known account logs in on another device; a wrong password is refused. Cloud save is on since the
    // sign-in, so the sign-out waits for the last synchronisation.
    GSManager::Instance().UserSignOut();
    // The result of the wait is not looked at. If the sign-out never ends, the expectation after
    // it fails.
    FramesUntil([] { return !GSManager::Instance().UserIsAuthenticated(); });
    EXPECT_FALSE(GSManager::Instance().UserIsAuthenticated());
    EXPECT_FALSE(SettingManager::Instance().GSUserLoggedIn());
    // The sign-out has to empty the stored id too, or the next start's status check would sign the
    // player in again.
    EXPECT_EQ(engine::Preferences::GetString(QuorCloud::USER_ID_PREFS_KEY), "");
    GSManager::Instance().UserLogIn(true);
    Settle();
    // The refusal leaves the window open, so once the message is closed the right password goes
    // through the same window with no new UserLogIn.
    Submit("New.Player@Mail.test", "secret8", /*login=*/true);
    EXPECT_EQ(Message(), Label("LBLW0453"));
    CloseMessage();
    Submit("New.Player@Mail.test", "secret7", /*login=*/true);
    EXPECT_EQ(GSManager::Instance().PlayerId(), "cloud-1");
    // The log is searched after a creation, a restart, a sign-out and two log-ins, so the id and
    // the password must stay out of the messages of all these paths.
    EXPECT_FALSE(log.Contains("cloud-1")) << "the id is never logged";
    EXPECT_FALSE(log.Contains("secret7"));
}

// Only a 200 with code 0 and a usable CloudId could sign the player in. An empty id, an id with a
// control character, text that is not JSON and a 500 all end in the general label LBLX0165. The
// 500 row has a body that would otherwise succeed, which shows that the status outranks the body.
// Code 7 is the silent one: no message, but the window still stays open.
TEST_F(SignInTest, EveryReplyCodeShowsItsMessageAndKeepsTheWindowOpen) {
    const struct {
        int status;
        const char* body;
        const char* label;  // "" for no message
    } cases[] = {
        {200, R"({"ResponseCode": 0, "CloudId": ""})", "LBLX0165"},
        {200, R"({"ResponseCode": 0, "CloudId": "bad\u0007id"})", "LBLX0165"},
        {200, R"({"ResponseCode": 1})", "LBLW0456"},
        {200, R"({"ResponseCode": 2})", "LBLW0454"},
        {200, R"({"ResponseCode": 3})", "LBLW0453"},
        {200, R"({"ResponseCode": 4})", "LBLX0165"},
        {200, R"({"ResponseCode": 5})", "LBLW0452"},
        {200, R"({"ResponseCode": 6})", "LBLW0457"},
        {200, R"({"ResponseCode": 7})", ""},
        {200, "<html>not json</html>", "LBLX0165"},
        {500, R"({"ResponseCode": 0, "CloudId": "cloud-9"})", "LBLX0165"},
    };
    // The window is opened once for the whole table. Each row needs the row before it to have left
    // the window open and its buttons usable, which is also what the row checks.
    GSManager::Instance().UserLogIn(true);
    Settle();
    for (const auto& [status, body, label] : cases) {
        SCOPED_TRACE(body);
        server.Serve("cloud.php", AnswerWith(status, body));
        Submit("player@mail.test", "secret7", true);
        // An empty label stands for no message at all, so it is compared with an empty string and
        // not sent through the translation.
        EXPECT_EQ(Message(), *label ? Label(label) : std::string());
        EXPECT_TRUE(Window().IsActive());
        EXPECT_TRUE(Window().loginButton->Interactable()) << "the buttons are usable again";
        EXPECT_FALSE(GSManager::Instance().UserIsAuthenticated());
        CloseMessage();
    }
}

// CheckFields returns nothing when both fields are good and otherwise the message to show. An
// address inside other text passes, so the check searches for an address and does not demand that
// the whole field be one. For the password, "12345" passes and "1234" fails with the minimum of 5
// put into the message, while 129 characters get the label that a wrong password gets.
TEST_F(SignInTest, TheFieldsAreCheckedBeforeAnythingIsSent) {
    const struct {
        const char* email;
        std::string password;
        std::optional<std::string> message;
    } cases[] = {
        {"", "secret", Label("LBLW0456")},
        {"a@mail.test", "", Label("LBLW0456")},
        {"IVAN@MAIL.TEST", "secret", std::nullopt},
        {"ivan@m.ru", "secret", Label("LBLW0454")},
        {"write to ivan@mail.test today", "secret", std::nullopt},
        {"ivan.mail.test", "secret", Label("LBLW0454")},
        {"ivan@mail.test", "12345", std::nullopt},
        {"ivan@mail.test", "1234", TextFormat::Format(Label("LBLW0455"), 5)},
        {"ivan@mail.test", "пароль", std::nullopt},
        {"ivan@mail.test", std::string(129, 'a'), Label("LBLW0453")},
    };
    for (const auto& [email, password, message] : cases) {
        SCOPED_TRACE(email);
        EXPECT_EQ(QuorCloudWindowController::CheckFields(email, password), message);
    }
    // 250 letters and the 10 characters of "@mail.test" make 260. The form matches the accepted
    // rows, so only the length can be the reason for the refusal.
    const std::string longAddress = std::string(250, 'a') + "@mail.test";
    EXPECT_EQ(QuorCloudWindowController::CheckFields(longAddress, "secret"), Label("LBLW0454"));

    // The same rule must hold behind the button: "1234" is one character short, so pressing it
    // leaves cloud.php without a request.
    GSManager::Instance().UserLogIn(true);
    Settle();
    Window().emailField->SetText("ivan@mail.test");
    Window().passwordField->SetText("1234");
    Window().LoginOnClick();
    Settle();
    EXPECT_TRUE(server.Requests("cloud.php").empty());
}

// The running-sign-in flag rises with UserLogIn and must fall when the player closes the window,
// although no reply ever came. The second UserLogIn shows that the abandoned attempt does not
// block a new one.
TEST_F(SignInTest, ClosingTheWindowEndsTheSignInAsFailed) {
    GSManager::Instance().UserLogIn(true);
    Settle();
    ASSERT_TRUE(SettingManager::Instance().GSLoginProcessIsActive());
    Window().CloseWindow();
    Settle();
    EXPECT_FALSE(SettingManager::Instance().GSLoginProcessIsActive());
    EXPECT_FALSE(GSManager::Instance().UserIsAuthenticated());
    EXPECT_FALSE(SyncDialog().IsActive()) << "the own cloud is always there: no sign-in error";
    // A second try opens the window again.
    GSManager::Instance().UserLogIn(true);
    Settle();
    EXPECT_TRUE(Window().IsActive());
}

// Each obstacle is set up alone and removed before the next, so a false from tick() has one
// possible cause. The order is level, pending level-up, waiting hint, open window.
TEST_F(SignInTest, TheLoginRequestComesOnceAtTheLoginLevelWhenTheScreenIsFree) {
    SettingManager& settings = SettingManager::Instance();
    // One poll of the login request. The result says whether the dialog is open afterwards, not
    // whether this poll opened it, so the dialog must be closed before the next use.
    const auto tick = [&] {
        GSManager::Instance().ProcessUserLoginRequest();
        Settle();
        return SyncDialog().IsActive();
    };
    Player().SetLvl(GSManagerQuorCloud().GetLoginLvl() - 1);
    EXPECT_FALSE(tick()) << "below the login level";
    Player().SetLvl(5);
    NewLevelInfoController::DoLvlUp();
    EXPECT_FALSE(tick()) << "a level-up waits";
    NewLevelInfoController::ResetLvlUpCounter();
    InfoCloudDialog::NeedToShow = true;
    EXPECT_FALSE(tick()) << "a hint waits";
    InfoCloudDialog::NeedToShow = false;
    dialog->ShowMessage("a window is open");
    Settle();
    EXPECT_FALSE(tick());
    CloseMessage();
    // The refused polls left the state at Wait, so they postponed the request without using it up.
    // The poll that shows the dialog sets Done at once, before a button is pressed.
    EXPECT_EQ(settings.GSLoginRequestState(), RequestState::Wait);
    ASSERT_TRUE(tick());
    EXPECT_EQ(settings.GSLoginRequestState(), RequestState::Done);
    EXPECT_EQ(SyncDialog().syncRequestText->GetText(), TextFormat::Format(Label("LBLX0033"), Label("LBLW0448")));

    // The close-the-top-window action leaves it; Later brings it back after a day, whatever is open.
    EXPECT_FALSE(SyncDialog().AllowCloseTopWindow());
    SyncDialog().LogInLaterOnClick();
    Settle();
    EXPECT_FALSE(SyncDialog().IsActive());
    EXPECT_EQ(settings.GSLoginRequestState(), RequestState::Later);
    EXPECT_FALSE(tick()) << "a day has not passed";
    // Later holds for a day, so the stored time is moved back 25 hours, one more than needed. The
    // level is then lowered to 1 and a message opened to show that the repeated request skips the
    // checks that held back the first one.
    SettingManager::SetGSLaterLastDT(Singleton::CurrentDateTime() - engine::TimeSpan::FromHours(25));
    Player().SetLvl(1);
    dialog->ShowMessage("a window is open");
    Settle();
    GSManager::Instance().ProcessUserLoginRequest();
    Settle();
    EXPECT_TRUE(SyncDialog().IsActive());
    dialog->CloseWindow();
    SyncDialog().LogInNotShowOnClick();
    Settle();
    EXPECT_EQ(settings.GSLoginRequestState(), RequestState::Never);
    // Level 5 and a free screen were enough for the first request, so only the state Never can
    // hold this one back.
    Player().SetLvl(5);
    EXPECT_FALSE(tick()) << "never again";
}

TEST_F(SignInTest, WithoutAUsableServerOrOfflineNoSignInStarts) {
    Player().SetLvl(5);
    // An empty address makes the service unavailable, and both ways in must then do nothing. The
    // request stays at Wait, so it can still come once the address is usable, as it does further
    // down.
    config.SetServerNameURL("");
    EXPECT_FALSE(GSManager::Instance().IsAvailable());
    GSManager::Instance().ProcessUserLoginRequest();
    GSManager::Instance().UserLogIn(true);
    Settle();
    EXPECT_FALSE(SyncDialog().IsActive());
    EXPECT_FALSE(Window().IsActive());
    EXPECT_EQ(SettingManager::Instance().GSLoginRequestState(), RequestState::Wait);
    EXPECT_TRUE(log.Contains("no usable server address"));

    // Asked while offline: pressing sign-in starts nothing, and the request does not come again.
    config.SetServerNameURL(server.BaseUrl());
    // Being offline is played through the stored preference. Availability depends on the address
    // and not on this value, so the dialog still appears and only the press on its button comes to
    // nothing.
    engine::Preferences::SetInt(Zorv::Core::CoreUtils::HAS_INTERNET_PREFS_NAME, 0);
    GSManager::Instance().ProcessUserLoginRequest();
    Settle();
    ASSERT_TRUE(SyncDialog().IsActive());
    SyncDialog().LogInOnClick();
    Settle();
    EXPECT_FALSE(Window().IsActive());
    EXPECT_FALSE(SettingManager::Instance().GSLoginProcessIsActive());
    EXPECT_EQ(SettingManager::Instance().GSLoginRequestState(), RequestState::Done);
}

class PlatformSignInTest : public SignInFixture {
protected:
    ScriptedGameServices services;
    // Declared after services, so it is built after the provider and destroyed before it. With the
    // order reversed, the binding would outlive the object it refers to.
    GameServicesProvider::Binding binding = GameServicesProvider::Use(services);
};

TEST_F(PlatformSignInTest, TheProviderSignsInOnceSignsOutAndIgnoresARepeatedCall) {
    GSManager& manager = GSManager::Instance();
    ASSERT_NE(dynamic_cast<GSManagerGoogle*>(&manager), nullptr);
    EXPECT_EQ(manager.GameServiceName(), Label("LBLX0001"));
    manager.UserLogIn(true);
    // The first sign-in is still waiting here. If the second call reached the provider, it would
    // replace the stored completion and the first caller would never hear back.
    manager.storeAuthenticationController().Authenticate({});
    EXPECT_EQ(services.signIns, 1);
    EXPECT_TRUE(log.Contains("Ignoring repeated call to Authenticate()."));
    services.Answer(true);
    EXPECT_TRUE(manager.UserIsAuthenticated());
    EXPECT_EQ(manager.Identity()->nativeUserIdParmName, "Google");
    manager.UserSignOut();
    EXPECT_EQ(services.signOuts, 1);
    EXPECT_FALSE(manager.UserIsAuthenticated());
    EXPECT_FALSE(SettingManager::Instance().GSUserLoggedIn());

    // A failure with the app installed shows no dialog; automatic sign-ins go on.
    manager.UserLogIn(true);
    // The app counts as installed by default, so this failure is taken as the player's or the
    // service's refusal. The error flag stays down, because only a missing app raises it in these
    // tests.
    services.Answer(false, "cancelled");
    Settle();
    EXPECT_FALSE(SyncDialog().IsActive());
    EXPECT_FALSE(manager.hasUserLoginError);
}

// Three visits in a row: the app is missing, then installed but failing, then missing again. The
// provider's sign-in count runs through all of them, so the totals include the earlier attempts.
TEST_F(PlatformSignInTest, ReturningAfterInstallingTheAppRetriesAndTheLastFailureShowsTheError) {
    SettingManager& settings = SettingManager::Instance();
    // Left for the store while the app was missing.
    services.installed = false;
    GSManager::Instance().UserLogIn(true);
    services.Answer(false, "no app");
    Settle();
    ASSERT_TRUE(SyncDialog().IsActive());
    EXPECT_EQ(SyncDialog().signInErrorText->GetText(), TextFormat::Format(Label("LBLX0035"), Label("LBLX0001")));
    EXPECT_TRUE(GSManager::Instance().hasUserLoginError);
    SyncDialog().TitleButtonCloseWindow();
    Settle();
    EXPECT_TRUE(settings.GSHasLaterLoginRequest()) << "closing asks for a later sign-in";
    // Raised by hand so that the check on return finds a sign-in under way, as it would after a
    // trip to the store.
    settings.SetGSLoginProcessIsActive(true);

    // Back with the app installed: the resume's check signs in, and failures retry.
    services.installed = true;
    GSManager::Instance().ValidateUserStatus(false, true, false);
    for (int retry = 0; retry <= GSManager::RETRY_FAIL_AFTER_PLAYGAMES_INSTALL; ++retry) {
        ASSERT_TRUE(services.Waiting()) << retry;
        services.Answer(false, "busy");
    }
    // One sign-in came from UserLogIn and one from the check on return, and each failure answered
    // in the loop started another. The loop runs once more than the constant, hence 2 + the
    // constant + 1.
    EXPECT_EQ(services.signIns, 2 + GSManager::RETRY_FAIL_AFTER_PLAYGAMES_INSTALL + 1);
    ASSERT_TRUE(services.Waiting()) << "the last retry";
    services.Answer(false, "busy");
    EXPECT_FALSE(services.Waiting()) << "no further retry";
    EXPECT_FALSE(settings.GSLoginProcessIsActive());
    // The counter must go back to zero when the retries run out, or the next return would begin
    // with some of them already spent.
    EXPECT_EQ(GSManager::Instance().retryLoginCounter, 0);

    // Still missing on return: the error with its reason, no sign-in.
    services.installed = false;
    settings.SetGSLoginProcessIsActive(true);
    settings.SetIsPlayServicesAvailable(false);
    // Compared with the count taken before the check, since the earlier attempts are still in it.
    const int before = services.signIns;
    GSManager::Instance().ValidateUserStatus(false, true, false);
    Settle();
    EXPECT_EQ(services.signIns, before);
    EXPECT_TRUE(SyncDialog().IsActive());
    EXPECT_FALSE(settings.GSLoginProcessIsActive());
}

// The pass with reporting off comes first, and the single report counted after the loop shows that
// it sent nothing.
TEST_F(PlatformSignInTest, AFailedSignInIsReportedOnlyWhenTheServerAsksForErrors) {
    server.Serve("message.php", AnswerWith(200, "ok"));
    engine::GameObject::Create("InfoPanel").AddComponent<InfoPanelController>();
    services.installed = false;
    for (const bool sendErrors : {false, true}) {
        SCOPED_TRACE(sendErrors);
        config.SetGSSendErrors(sendErrors);
        GSManager::Instance().UserLogIn(true);
        services.Answer(false, "no app");
        // With reporting off the condition is true at once and nothing is waited for. With it on,
        // the frames run until the report arrives.
        FramesUntil([&] { return !sendErrors || !server.Requests("message.php").empty(); });
        // Closes the error dialog, so the second pass does not begin with the first one's still
        // open.
        SyncDialog().LogInLaterOnClick();
        Settle();
    }
    const std::vector<joinery::testing::FakeRequest> reports = server.Requests("message.php");
    ASSERT_EQ(reports.size(), 1u);
    // The report ends with the message the provider gave, so the text passed to Answer() must come
    // through unchanged.
    EXPECT_EQ(reports.front().Field("Message"), "false GSManager.OnLocalUserAuthenticate | no app");
}

}  // namespace
}  // namespace online::testing
