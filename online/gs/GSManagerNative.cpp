/*
 * Connects the manager to an authentication adapter and supplies the two concrete managers.
 * Authenticate forwards the adapter's answer to OnUserAuthenticate, while SignOut may put a cloud
 * save before DoSignOut. The managers differ in their adapter and in how they judge availability:
 * one asks the bound provider, the other needs a server URL.
 */
#include "online/gs/GSManagerNative.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "online/cloud/QuorCloud.h"
#include "online/cloud/QuorCloudAuthenticationController.h"
#include "online/gs/GameServicesProvider.h"
#include "online/gs/GoogleAuthenticationController.h"
#include "online/sync/CloudSaveManager.h"
#include "windows/settings/SettingWindowController.h"

void GSManagerNative::Authenticate() {
    // The adapter answers only while it lives, and this manager owns it.
    storeAuthenticationController_->Authenticate(
        [this](bool success, const std::string& message, std::shared_ptr<const IPlayerProfile>) {
            OnUserAuthenticate(success, message);
        });
}

// A true result from DoSaveRequest leaves the sign-out to the callback; false means it must happen
// here, or it would never run.
void GSManagerNative::SignOut() {
    // With cloud save on the save goes up first; the sign-out waits for the server's confirmation, and a failure
    // (the sync error) leaves the player signed in.
    if (SettingManager::Instance().CloudSaveEnabled() &&
        CloudSaveManager::Instance().DoSaveRequest(false, false, [this] { DoSignOut(); }))
        return;
    DoSignOut();
}

// The adapter signs out first, so the window refresh in OnUserSignOut no longer finds the old
// profile.
void GSManagerNative::DoSignOut() {
    try {
        storeAuthenticationController_->SignOut();
        OnUserSignOut(true, "");
        if (SettingWindowController* window = SettingWindowController::Instance()) window->SetSyncIsWaiting(false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GSManagerNative.DoSignOut() | {0}", error.what()));
    }
}

// The adapter's flag alone is not enough: a provider can be signed in before a profile has been
// received, and the cloud requests need an id.
bool GSManagerNative::UserIsAuthenticated() const {
    return storeAuthenticationController_->IsAuthenticated() && !PlayerId().empty();
}

GSManagerGoogle::GSManagerGoogle() : GSManagerNative(std::make_unique<GoogleAuthenticationController>()) {}

std::string GSManagerGoogle::GameServiceName() const { return LangManager::Translate("LBLX0001"); }

// Asked afresh on each call, so an app installed during the run is noticed. No provider or a
// standard exception counts as unavailable.
bool GSManagerGoogle::IsPlayServicesAvailableGoogleGames() {
    try {
        const GameServicesProvider* provider = GameServicesProvider::Current();
        return provider && provider->CanLaunchApp();
    } catch (const std::exception&) {
        return false;
    }
}

GSManagerQuorCloud::GSManagerQuorCloud() : GSManagerNative(std::make_unique<QuorCloudAuthenticationController>()) {}

bool GSManagerQuorCloud::IsAvailable() const {
    const bool available = !ServerApi::BuildRequestUrl(QuorCloud::CLOUD_FILE_NAME).empty();
    // Availability is queried often, so the message is logged once per manager.
    if (!available && !unavailableSaid_) {
        unavailableSaid_ = true;
        DebugQuor::Log("GSManagerQuorCloud | no usable server address: the own cloud account is off");
    }
    return available;
}

std::string GSManagerQuorCloud::GameServiceName() const { return LangManager::Translate("LBLW0448"); }
