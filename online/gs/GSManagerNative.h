#pragma once
// A manager whose sign-in is its adapter's.
#include <memory>

#include "online/gs/GSManager.h"

class GSManagerNative : public GSManager {
public:
    bool IsAvailable() const override { return true; }
    void Authenticate() override;
    void SignOut() override;
    bool UserIsAuthenticated() const override;
    // The adapter signs out and the player is marked signed out.
    void DoSignOut();

protected:
    using GSManager::GSManager;
};

// Over the platform's game-services sign-in.
class GSManagerGoogle final : public GSManagerNative {
public:
    GSManagerGoogle();
    std::string GameServiceName() const override;
    std::string NativeUserIdRequestParmName() const override { return "Google"; }
    bool IsPlayServicesAvailable() const override { return IsPlayServicesAvailableGoogleGames(); }
    ServiceIcon Icon() const override { return ServiceIcon::GooglePlayGames; }
    static bool IsPlayServicesAvailableGoogleGames();
};

// Over the game's own cloud account, which needs a usable server address.
class GSManagerQuorCloud final : public GSManagerNative {
public:
    GSManagerQuorCloud();
    bool IsAvailable() const override;
    std::string GameServiceName() const override;
    std::string NativeUserIdRequestParmName() const override { return std::string(ServerApi::FACEBOOKID_PARM_NAME); }
    int GetLoginLvl() const override { return LOGIN_LVL_UDP; }
    ServiceIcon Icon() const override { return ServiceIcon::QuorCloud; }

private:
    mutable bool unavailableSaid_ = false;
};
