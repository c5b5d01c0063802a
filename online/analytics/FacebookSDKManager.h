#pragma once
// The social-network SDK's adapter: initialised once (again after a failed attempt, never on the Amazon branch),
// app activation reported at start and on every resume, purchases reported with their standard parameters.
// Without a bound SDK (the desktop) nothing is initialised nor retried.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class FacebookSDKManager {
public:
    static constexpr bool SDK_ENABLED = true;
    // An initialisation request is due.
    static inline bool doSDKInit = true;

    static void InitSDK();
    static void OnApplicationPause(bool pauseStatus);
    // Reports activation when initialised, else initialises with the caller's completion.
    static void Init(std::function<void()> initDelegate, std::function<void(bool)> hideUnityDelegate);
    // The completion of a start that signs in through the social network.
    static void InitCallbackStartGame();
    static void LogPurchase(std::string_view transactionId, std::string_view productId,
                            std::string_view localizedTitle, std::string_view isoCurrencyCode,
                            std::string_view localizedDescription, double localizedPrice,
                            std::optional<std::map<std::string, std::string, std::less<>>> parameters);

    // As at start-up; ResetOnlineState calls it.
    static void ResetStatics();

private:
    static inline bool noSdkLogged_ = false;
};
