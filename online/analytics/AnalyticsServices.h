#pragma once
// The two analytics services and the social-network SDK as the game sees them. The first takes named custom
// events with a dictionary of parameters; the second takes events with at most one integer parameter under a user
// id, after an asynchronous check of its readiness; the social SDK initialises with a completion and reports app
// activation and purchases. A platform binds the services it has; the desktop binds none.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/object/ScopedBinding.h"

// A parameter's value: a text, a 32-bit integer or a 64-bit floating-point number.
using AnalyticsValue = std::variant<std::string, std::int32_t, double>;
// The parameters in the order they were added; keys are distinct.
using AnalyticsEventData = std::vector<std::pair<std::string, AnalyticsValue>>;

class CustomEventService {
public:
    virtual ~CustomEventService() = default;
    virtual void SendCustomEvent(std::string_view eventName, const AnalyticsEventData& eventData) = 0;
};

class UserEventService {
public:
    virtual ~UserEventService() = default;
    // `finished` gets true when the service is available; it may run later, on the main thread.
    virtual void CheckDependencies(std::function<void(bool available, std::string_view result)> finished) = 0;
    virtual void Enable(std::string_view userId) = 0;
    virtual void LogEvent(std::string_view eventName) = 0;
    virtual void LogEvent(std::string_view eventName, std::string_view parameterName, std::int32_t value) = 0;
};

struct SocialPurchase {
    double price = 0.0;
    std::string currency;
    std::map<std::string, std::string, std::less<>> parameters;
};

class SocialSdkService {
public:
    virtual ~SocialSdkService() = default;
    virtual bool IsInitialized() const = 0;
    // `completed` runs once the attempt ends, whether it succeeded or not.
    virtual void Init(std::function<void()> completed) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogPurchase(const SocialPurchase& purchase) = 0;
};

struct AnalyticsServices {
    using Binding = engine::ScopedBinding<AnalyticsServices, AnalyticsServices*>;

    CustomEventService* customEvents = nullptr;
    UserEventService* userEvents = nullptr;
    SocialSdkService* social = nullptr;

    // nullptr on a platform without them.
    static AnalyticsServices* Current();
    [[nodiscard]] static Binding Use(AnalyticsServices& services);

private:
    friend Binding;
    static void Set(AnalyticsServices* services);
};
