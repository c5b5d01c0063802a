/*
 * Wraps the social-network SDK behind static calls that look the service up afresh each time and
 * return quietly when none is bound. The flag doSDKInit steers start-up: InitSDK lowers it before
 * trying, and a failed attempt or a resume without an initialised SDK raises it again. Init goes
 * round that flag and hands the caller's completion straight to the SDK. Exceptions derived from
 * std::exception are logged inside each entry point that talks to the SDK, so analytics trouble
 * does not reach the game code.
 */
#include "online/analytics/FacebookSDKManager.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTimeFormat.h"
#include "online/analytics/AnalyticsServices.h"
#include "online/sync/CloudSaveManager.h"

namespace {

// Null both when no services are current and when they carry no social SDK, so callers need a
// single test.
SocialSdkService* Sdk() {
    AnalyticsServices* services = AnalyticsServices::Current();
    return services ? services->social : nullptr;
}

}  // namespace

void FacebookSDKManager::ResetStatics() {
    doSDKInit = true;
    noSdkLogged_ = false;
}

void FacebookSDKManager::InitSDK() {
    try {
        // With the flag down this returns at once, so a second call does not start another attempt
        // while the first one waits for its completion.
        if (!doSDKInit || !SDK_ENABLED || Singleton::appBranch == AppBranch::Amazon) return;
        // Lowered before the lookup, so without an SDK the request counts as handled until a
        // resume raises it again.
        doSDKInit = false;
        SocialSdkService* sdk = Sdk();
        if (!sdk) {
            // The exchange returns the old value, so the message appears on the first pass only,
            // though each resume comes through here.
            if (!std::exchange(noSdkLogged_, true))
                DebugQuor::Log("FacebookSDKManager | no social-network SDK on this platform");
            return;
        }
        if (sdk->IsInitialized()) {
            sdk->ActivateApp();
            return;
        }
        // The completion may run later, so it fetches the service again instead of keeping the
        // pointer. It needs no captures because the state is static.
        sdk->Init([] {
            SocialSdkService* initialised = Sdk();
            if (initialised && initialised->IsInitialized()) {
                initialised->ActivateApp();
                return;
            }
            // Makes the next InitSDK call try again.
            doSDKInit = true;
            DebugQuor::Log("FacebookSDKManager | Failed to Initialize the Facebook SDK");
        });
    } catch (const std::exception& error) {
        // An exception from the lookup, Init or ActivateApp counts as a failed attempt, so the
        // request becomes due again.
        doSDKInit = true;
        DebugQuor::LogError(fmt::format("FacebookSDKManager.InitSDK() | {0}", error.what()));
    }
}

void FacebookSDKManager::OnApplicationPause(bool pauseStatus) {
    // True means the game is going into the background; only the return from it is reported.
    if (pauseStatus) return;
    try {
        SocialSdkService* sdk = Sdk();
        if (sdk && sdk->IsInitialized()) {
            sdk->ActivateApp();
            return;
        }
        // Raised so that InitSDK does not stop at its first test. Its other conditions still hold:
        // on the Amazon branch the flag stays up and nothing is initialised.
        doSDKInit = true;
        InitSDK();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FacebookSDKManager.OnApplicationPause() | {0}", error.what()));
    }
}

// Leaves doSDKInit alone. The delegate is passed on only when an initialisation really starts;
// with the SDK already up, activation is reported and the delegate is not called.
void FacebookSDKManager::Init(std::function<void()> initDelegate, std::function<void(bool)> /*hideUnityDelegate*/) {
    if (!SDK_ENABLED) return;
    try {
        SocialSdkService* sdk = Sdk();
        if (!sdk) return;
        if (sdk->IsInitialized())
            sdk->ActivateApp();
        else
            sdk->Init(std::move(initDelegate));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FacebookSDKManager.Init() | {0}", error.what()));
    }
}

// Suits Init as its delegate: it checks for itself whether the initialisation worked. Without an
// initialised SDK neither cloud save call below is made.
void FacebookSDKManager::InitCallbackStartGame() {
    try {
        SocialSdkService* sdk = Sdk();
        if (!sdk || !sdk->IsInitialized()) {
            DebugQuor::Log("FacebookSDKManager | Failed to Initialize the Facebook SDK");
            return;
        }
        sdk->ActivateApp();
        // The save manager is initialised before the save request that relies on it.
        CloudSaveManager::Instance().Init(true, true);
        CloudSaveManager::Instance().DoSaveRequest(false, true, nullptr);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FacebookSDKManager.InitCallbackStartGame() | {0}", error.what()));
    }
}

void FacebookSDKManager::LogPurchase(std::string_view transactionId, std::string_view productId,
                                     std::string_view localizedTitle, std::string_view isoCurrencyCode,
                                     std::string_view localizedDescription, double localizedPrice,
                                     std::optional<std::map<std::string, std::string, std::less<>>> parameters) {
    try {
        SocialSdkService* sdk = Sdk();
        if (!sdk) return;
        SocialPurchase purchase{localizedPrice, std::string(isoCurrencyCode), {}};
        // The map was passed by value, so moving from it takes nothing from the caller.
        if (parameters) purchase.parameters = std::move(*parameters);
        auto& added = purchase.parameters;
        // The standard keys are written after the caller's and replace equal ones: a caller's
        // "fb_num_items" of "3" goes out as "1".
        added.insert_or_assign("fb_content_id", std::string(productId));
        added.insert_or_assign("fb_content_title", std::string(localizedTitle));
        added.insert_or_assign("fb_currency", std::string(isoCurrencyCode));
        added.insert_or_assign("fb_description", std::string(localizedDescription));
        added.insert_or_assign("fb_content_type", std::string());
        added.insert_or_assign("fb_num_items", "1");
        // The moment of this call by the engine's clock, not a time supplied by the store.
        added.insert_or_assign("fb_transaction_date", engine::DateTimeFormat::Format(engine::Clock::Current().Now(), "yyyy-MM-dd HH:mm:ss"));
        added.insert_or_assign("fb_transaction_id", std::string(transactionId));
        sdk->LogPurchase(purchase);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FacebookSDKManager.LogPurchase() | {0}", error.what()));
    }
}
