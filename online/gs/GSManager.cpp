/*
 * Drives the sign-in state shared by the settings window, the sync dialog and cloud save.
 * UserLogIn checks the preconditions, marks the process active in SettingManager and calls the
 * subclass's Authenticate; the answer returns through OnUserAuthenticate, which starts the cloud
 * sync, retries or shows an error. ValidateUserStatus resumes or repairs a sign-in, while
 * ProcessUserLoginRequest decides when to ask the player. Sign-out takes the matching path through
 * SignOut and OnUserSignOut. Windows and dialogs are looked up at each use and skipped when
 * absent.
 */
#include "online/gs/GSManager.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/DebugQuor.h"
#include "engine/look/EmblemArt.h"
#include "engine/look/SpriteName.h"
#include "engine/time/TimeSpan.h"
#include "online/gs/GSManagerNative.h"
#include "online/gs/GameServicesProvider.h"
#include "online/sync/CloudSaveManager.h"
#include "online/sync/ProfileSyncDialog.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/WindowController.h"
#include "windows/NewLevelInfoController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/settings/SettingWindowController.h"

namespace {

std::unique_ptr<GSManager>& Slot() {
    static std::unique_ptr<GSManager> manager;
    return manager;
}

using RequestState = SettingManager::GSLoginRequestStatus;

void SetLoginButtonActive(bool value) {
    if (SettingWindowController* window = SettingWindowController::Instance())
        window->SetActiveLogInButton(value, false);
}

void RefreshSettingsWindow() {
    if (SettingWindowController* window = SettingWindowController::Instance()) {
        window->InitUserLogInButtonText();
        window->InitUserIdText();
    }
}

void SendMessage2Server(std::string message) {
    if (InfoPanelController* bar = InfoPanelController::Instance()) bar->SendMessage2Server(std::move(message));
}

// Without a config object the built-in initial value decides.
bool SendErrors() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return config ? config->GSSendErrors() : RemoteConfigManager::InitialGSSendErrors();
}

}  // namespace

// The subclass is chosen on first use and kept, so a provider bound afterwards has no effect until
// ResetStatics drops the manager. References obtained earlier dangle after that reset.
GSManager& GSManager::Instance() {
    if (!Slot()) Slot() = Construct();
    return *Slot();
}

void GSManager::ResetStatics() { Slot().reset(); }

std::string GSManager::IconSprite(ServiceIcon icon) {
    switch (icon) {
        case ServiceIcon::GooglePlayGames:
            return engine::SpriteName::Emblem(engine::EmblemSymbol::Star, engine::Color{0.20f, 0.66f, 0.33f, 1.0f});
        case ServiceIcon::QuorCloud:
            return engine::SpriteName::Emblem(engine::EmblemSymbol::Shield, engine::Color{0.16f, 0.45f, 0.80f, 1.0f});
        // Leaves the switch for the shared return below, which also gives the function a result
        // for a value outside the enum.
        case ServiceIcon::Facebook:
            break;
    }
    return engine::SpriteName::Emblem(engine::EmblemSymbol::Cup, engine::Color{0.23f, 0.35f, 0.60f, 1.0f});
}

std::unique_ptr<GSManager> GSManager::Construct() {
    if (GameServicesProvider::Current()) return std::make_unique<GSManagerGoogle>();
    DebugQuor::Log("GSManager | no game-services provider on this device: the own cloud account signs in");
    return std::make_unique<GSManagerQuorCloud>();
}

GSManager::GSManager(std::unique_ptr<IStoreAuthenticationController> controller)
    : storeAuthenticationController_(std::move(controller)) {}

// Any one of three is enough: the temporary flag from ForcedLogIn, the setting raised by an
// earlier successful sign-in, or a request state of Done.
bool GSManager::AutoLogIn() const {
    SettingManager& settings = SettingManager::Instance();
    return forceAutoLogin || settings.ForceCanAutoLogin() || settings.GSLoginRequestState() == RequestState::Done;
}

std::string GSManager::PlayerId() const {
    const auto profile = storeAuthenticationController_->PlayerProfile();
    return profile ? profile->Id() : std::string();
}

std::string GSManager::PlayerName() const {
    const auto profile = storeAuthenticationController_->PlayerProfile();
    return profile ? profile->Name() : std::string();
}

// The sign-in test comes first, so callers get no identity at all rather than one with an empty
// id.
std::optional<ServerApi::Identity> GSManager::Identity() const {
    if (!UserIsAuthenticated()) return std::nullopt;
    return ServerApi::Identity{NativeUserIdRequestParmName(), PlayerId(), ""};
}

// forceLoging skips only the AutoLogIn condition. The service must still be available, the player
// signed out and the internet reachable; otherwise the call returns without changing any state or
// calling OnUserAuthenticate.
void GSManager::UserLogIn(bool forceLoging) {
    try {
        if (!IsAvailable() || (!forceLoging && !AutoLogIn()) || UserIsAuthenticated() || !Zorv::Core::CoreUtils::HasInternet())
            return;
        SettingManager& settings = SettingManager::Instance();
        settings.SetGSHasLaterLoginRequest(false);
        settings.SetIsPlayServicesAvailable(IsPlayServicesAvailable());
        // Raised before Authenticate because an adapter may answer inside that call, and
        // OnUserAuthenticate lowers the flag. Set afterwards, it would stay up with no sign-in
        // running.
        settings.SetGSLoginProcessIsActive(true);
        SetLoginButtonActive(false);
        Authenticate();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GSManager.UserLogIn() | {0}", error.what()));
    }
}

// The flag is lowered straight after the call, even if the answer is still pending. UserLogIn
// handles standard exceptions itself, so they do not skip that step.
void GSManager::ForcedLogIn() {
    forceAutoLogin = true;
    UserLogIn(false);
    forceAutoLogin = false;
}

// Handles the answer to Authenticate. Success clears the retry and error state, records the
// sign-in and starts the cloud work. Failure is shown at once, except after the game-services app
// has become available during a sign-in, when it is retried a limited number of times.
void GSManager::OnUserAuthenticate(bool success, const std::string& message) {
    try {
        SettingManager& settings = SettingManager::Instance();
        settings.SetGSLoginProcessIsActive(false);
        if (success) {
            retryLoginCounter = 0;
            isRetryAfterInstallingPlayGamesService = false;
            hasUserLoginError = false;
            settings.SetGSUserLoggedIn(true);
            settings.SetForceCanAutoLogin(true);
            settings.SetGSLoginRequestState(RequestState::Done);
            hasSyncStatusRequest = false;
            CloudSaveManager::Instance().DoSyncStatusRequest();
            // CloudIsReady leaves this flag when a save was wanted before sign-in. It is lowered
            // before the save starts, so a request raised during the call is not lost.
            if (hasCloudSyncRequest) {
                hasCloudSyncRequest = false;
                CloudSaveManager::Instance().DoSaveRequest(false, true, nullptr);
            }
            settings.SetIsFirstUserLoginGS(false);
            RefreshSettingsWindow();
            return;
        }
        const bool available = IsPlayServicesAvailable();
        // The counter is tested before it grows: with a limit of 2, failures at 0, 1 and 2 each
        // start another try and the failure at 3 gives up. That makes up to three retries after
        // the first failure.
        if (!available || !isRetryAfterInstallingPlayGamesService ||
            retryLoginCounter > RETRY_FAIL_AFTER_PLAYGAMES_INSTALL) {
            retryLoginCounter = 0;
            isRetryAfterInstallingPlayGamesService = false;
            ShowUserLoginError(available, message);
            return;
        }
        settings.SetGSLoginProcessIsActive(true);
        ++retryLoginCounter;
        ForcedLogIn();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GSManager.OnUserAuthenticate() | {0}", error.what()));
    }
}

// Only missing play services set hasUserLoginError, which stops ValidateUserStatus from signing in
// again unless it is told to skip errors. Other failures leave automatic sign-in possible. The
// login button comes back in both cases.
void GSManager::ShowUserLoginError(bool playServicesIsAvailable, const std::string& error) {
    try {
        if (!playServicesIsAvailable) {
            hasUserLoginError = true;
            if (ProfileSyncDialog* dialog = ProfileSyncDialog::Instance()) dialog->ShowUserLoginError();
        }
        SetLoginButtonActive(true);
        if (SendErrors())
            SendMessage2Server(fmt::format("{0} GSManager.OnLocalUserAuthenticate | {1}", playServicesIsAvailable,
                                           error));
    } catch (const std::exception& failure) {
        DebugQuor::LogError(fmt::format("GSManager.ShowUserLoginError() | {0}", failure.what()));
    }
}

// With checkLoginProcess, a running sign-in is dealt with first and ends the call. If services
// were available when it began, it is left to finish; if they are still missing, it is ended with
// an error; if they have appeared since, the sign-in is repeated with retries allowed.
void GSManager::ValidateUserStatus(bool skipErrors, bool checkLoginProcess, bool checkLaterLoginRequest) {
    try {
        SettingManager& settings = SettingManager::Instance();
        if (checkLoginProcess && settings.GSLoginProcessIsActive()) {
            if (settings.IsPlayServicesAvailable()) return;
            if (!IsPlayServicesAvailable()) {
                settings.SetGSLoginProcessIsActive(false);
                ShowUserLoginError(false, LangManager::Translate(NOT_AVAILABLE_LABEL));
                return;
            }
            settings.SetIsPlayServicesAvailable(true);
            isRetryAfterInstallingPlayGamesService = true;
            ForcedLogIn();
            return;
        }
        // A postponed request goes ahead without the AutoLogIn condition. UserLogIn clears it only
        // once its own checks pass, so being offline keeps it for another call.
        if (checkLaterLoginRequest && settings.GSHasLaterLoginRequest()) {
            UserLogIn(true);
        } else if ((!hasUserLoginError || skipErrors) && settings.GSUserLoggedIn() && !UserIsAuthenticated()) {
            // The settings say signed in but the service does not, so the session is restored,
            // subject to AutoLogIn.
            UserLogIn(false);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GSManager.ValidateUserStatus() | {0}", error.what()));
    }
}

void GSManager::ProcessUserLoginRequest() {
    try {
        SettingManager& settings = SettingManager::Instance();
        const RequestState state = settings.GSLoginRequestState();
        // A Later answer is judged by time alone: the question returns once more than a full day
        // has passed, and exactly one day still waits. The level and open-window conditions below
        // apply only to a player who has not answered yet.
        if (state == RequestState::Later) {
            if (Singleton::CurrentDateTime() - SettingManager::GSLaterLastDT() <= engine::TimeSpan::FromDays(1)) return;
        } else {
            const GameDataManager* gameData = GameDataManager::Instance();
            if (state == RequestState::Done || state == RequestState::Never || !gameData || !gameData->playerState)
                return;
            if (gameData->playerState->Lvl() < GetLoginLvl() || NewLevelInfoController::IsActivated() ||
                NewLevelInfoController::NeedToShow() || InfoCloudDialog::NeedToShow ||
                WindowController::WindowCounter() != 0)
                return;
        }
        // Nothing to ask for where the service cannot be had; the request stays for a start that has it.
        if (!IsAvailable()) return;
        // Stored before the dialog opens, so later calls do not ask again. Choosing Later or Never
        // overwrites it; if it stays Done, AutoLogIn accepts it as consent.
        settings.SetGSLoginRequestState(RequestState::Done);
        if (ProfileSyncDialog* dialog = ProfileSyncDialog::Instance()) dialog->ShowLogInRequest();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GSManager.ProcessUserLoginRequest() | {0}", error.what()));
    }
}

// Returns the state from before any sign-in started here, so a caller that gets false must not go
// on even if the sign-in finishes at once. With doSyncRequest the wish is remembered and
// OnUserAuthenticate makes the save. A sign-in already in progress is not started twice.
bool GSManager::CloudIsReady(bool doSyncRequest) {
    const bool ready = UserIsAuthenticated();
    if (!ready && doSyncRequest) {
        hasCloudSyncRequest = true;
        if (!SettingManager::Instance().GSLoginProcessIsActive()) UserLogIn(false);
    }
    return ready;
}

// The stored time starts the one-day wait in ProcessUserLoginRequest, so it must be set along with
// the state.
void GSManager::SetLaterUserLoginRequest() {
    SettingManager& settings = SettingManager::Instance();
    settings.SetGSLoginRequestState(RequestState::Later);
    SettingManager::SetGSLaterLastDT(Singleton::CurrentDateTime());
}

void GSManager::SetNeverUserLoginRequest() { SettingManager::Instance().SetGSLoginRequestState(RequestState::Never); }

void GSManager::UserSignOut() {
    try {
        if (IsAvailable() && UserIsAuthenticated()) SignOut();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GSManager.UserSignOut() | {0}", error.what()));
    }
}

// Success clears the logged-in setting, which keeps ValidateUserStatus from restoring the session,
// and turns cloud save off. On failure both stay as they were and the error goes to the server.
void GSManager::OnUserSignOut(bool success, const std::string& error) {
    try {
        if (success) {
            SettingManager::Instance().SetGSUserLoggedIn(false);
            CloudSaveManager::Instance().Disable(false, false);
        } else {
            SendMessage2Server(fmt::format("GSManager.OnLocalUserSignOut | {0}", error));
        }
        RefreshSettingsWindow();
    } catch (const std::exception& failure) {
        DebugQuor::LogError(fmt::format("GSManager.OnUserSignOut() | {0}", failure.what()));
    }
}

void GSManager::ShowLoginInternetError() {
    const std::string message = fmt::format("{0} {1} {2}", LangManager::Translate(LOGIN_INTERNET_ERROR_LABEL),
                                            GameServiceName(), LangManager::Translate(LOGIN_INTERNET_ERROR_END_LABEL));
    if (InfoActionDialogController* dialog = InfoActionDialogController::Instance()) dialog->ShowMessage(message);
}
