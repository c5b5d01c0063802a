#pragma once
// The platform's two rewarded-video services as the advert manager sees them. The first: initialise with the
// build's game id, load a placement, report loaded or failed, show it and report completed, skipped, unknown or a
// show failure. The second: start once, make a rewarded advert for the build's unit id, load it, and report
// loaded, failed to load, opening, reward earned (possibly from another thread) and closed. A platform binds the
// services it has; the desktop binds none, so no advert is ever ready there.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/ScopedBinding.h"

enum class ShowCompletionState { Skipped, Completed, Unknown };

class FirstAdvertListener {
public:
    virtual ~FirstAdvertListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(std::string_view message) = 0;
    virtual void OnAdLoaded(std::string_view placement) = 0;
    virtual void OnAdFailedToLoad(std::string_view placement, std::string_view message) = 0;
    virtual void OnShowComplete(std::string_view placement, ShowCompletionState state) = 0;
    virtual void OnShowFailure(std::string_view placement, std::string_view message) = 0;
};

class FirstAdvertService {
public:
    virtual ~FirstAdvertService() = default;
    // The listener outlives every answer: the adapter lives as long as the advert manager.
    virtual void Initialize(std::string_view gameId, bool testMode, FirstAdvertListener& listener) = 0;
    virtual void Load(std::string_view placement, FirstAdvertListener& listener) = 0;
    virtual void Show(std::string_view placement, FirstAdvertListener& listener) = 0;
};

// The second service's rewarded advert and its five events.
class RewardedAdvert {
public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(std::string_view message)> failedToLoad;
        std::function<void()> opening;
        // May come from another thread.
        std::function<void()> userEarnedReward;
        std::function<void()> closed;
    };

    virtual ~RewardedAdvert() = default;
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class SecondAdvertService {
public:
    virtual ~SecondAdvertService() = default;
    // Starts the service; `completed` runs once it is up.
    virtual void Start(std::function<void()> completed) = 0;
    virtual std::unique_ptr<RewardedAdvert> CreateRewardedAdvert(std::string_view unitId) = 0;
};

// The services of this platform and the build's account settings.
struct AdvertProvider {
    using Binding = engine::ScopedBinding<AdvertProvider, AdvertProvider*>;

    FirstAdvertService* first = nullptr;
    SecondAdvertService* second = nullptr;
    std::string firstGameId;
    std::string secondUnitId;

    // nullptr on a platform without adverts.
    static AdvertProvider* Current();
    [[nodiscard]] static Binding Use(AdvertProvider& provider);

private:
    friend Binding;
    static void Set(AdvertProvider* provider);
};
