#pragma once
// The game-services sign-in that the cloud save needs: signs in automatically when the player signed in before,
// asks a new player once at the login level, remembers a Later (asked again a day later) or Never answer, retries
// after the player installs the game-services app, signs out, and reports errors. One manager per run, made on
// first use: over the platform's sign-in where a provider is bound, else over the game's own cloud account.
#include <memory>
#include <optional>
#include <string>

#include "online/gs/IStoreAuthenticationController.h"
#include "online/server/ServerApi.h"

class GSManager {
public:
    // Which picture stands for the service in the settings window and the sync dialog.
    enum class ServiceIcon { GooglePlayGames, QuorCloud, Facebook };

    static constexpr int LOGIN_LVL = 4;
    static constexpr int LOGIN_LVL_UDP = 5;
    static constexpr int RETRY_FAIL_AFTER_PLAYGAMES_INSTALL = 2;
    static constexpr std::string_view LOGIN_INTERNET_ERROR_LABEL = "LBLY0395";
    static constexpr std::string_view LOGIN_INTERNET_ERROR_END_LABEL = "LBLY0396";
    static constexpr std::string_view NOT_AVAILABLE_LABEL = "LBLY0397";

    bool forceAutoLogin = false;
    bool hasCloudSyncRequest = false;
    bool hasSyncStatusRequest = false;
    bool hasUserLoginError = false;
    int retryLoginCounter = 0;
    bool isRetryAfterInstallingPlayGamesService = false;

    static GSManager& Instance();
    // The next use makes the manager again; ResetOnlineState calls it.
    static void ResetStatics();
    static std::unique_ptr<GSManager> Construct();
    virtual ~GSManager() = default;

    // In slot order.
    virtual bool IsAvailable() const = 0;
    virtual std::string GameServiceName() const = 0;
    virtual void Authenticate() = 0;
    virtual void SignOut() = 0;
    virtual std::string NativeUserIdRequestParmName() const = 0;
    virtual bool UserIsAuthenticated() const = 0;
    virtual bool AutoLogIn() const;
    virtual void ProcessUserLoginRequest();
    virtual void ValidateUserStatus(bool skipErrors, bool checkLoginProcess, bool checkLaterLoginRequest);
    virtual bool IsPlayServicesAvailable() const { return true; }
    virtual int GetLoginLvl() const { return LOGIN_LVL; }
    virtual ServiceIcon Icon() const = 0;
    // The picture of each service.
    static std::string IconSprite(ServiceIcon icon);

    // The profile's id and name; "" without one.
    std::string PlayerId() const;
    std::string PlayerName() const;
    // Who the player is to "user.php"; none while nobody is signed in.
    std::optional<ServerApi::Identity> Identity() const;
    IStoreAuthenticationController& storeAuthenticationController() { return *storeAuthenticationController_; }

    void UserLogIn(bool forceLoging);
    void UserSignOut();
    bool CloudIsReady(bool doSyncRequest);
    void SetLaterUserLoginRequest();
    void SetNeverUserLoginRequest();
    void OnUserAuthenticate(bool success, const std::string& message);
    void OnUserSignOut(bool success, const std::string& error);
    void ShowUserLoginError(bool playServicesIsAvailable, const std::string& error);
    void ShowLoginInternetError();

protected:
    explicit GSManager(std::unique_ptr<IStoreAuthenticationController> controller);
    // Signs in again with forceAutoLogin set for that one call.
    void ForcedLogIn();

    std::unique_ptr<IStoreAuthenticationController> storeAuthenticationController_;
};
