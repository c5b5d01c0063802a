/*
 * Each double stores what it is told in public fields, and the two with an asynchronous step keep
 * the completion callback until the test finishes that step. One struct owns all three and binds
 * them together, so a test needs only that object in scope.
 */
#pragma once
// The two analytics services and the social SDK as tests play them: events recorded, the readiness check finished
// when the test says (available or not), and the SDK's first initialisation failing, the next succeeding.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "online/analytics/AnalyticsServices.h"

namespace joinery::testing {

class RecordingCustomEvents final : public CustomEventService {
public:
    struct Sent {
        std::string name;
        AnalyticsEventData data;
    };
    void SendCustomEvent(std::string_view eventName, const AnalyticsEventData& eventData) override {
        // Copies name and data, so the record outlives the caller's arguments.
        sent.push_back({std::string(eventName), eventData});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Sent& event : sent) names.push_back(event.name);
        return names;
    }
    std::vector<Sent> sent;
};

class ScriptedUserEvents final : public UserEventService {
public:
    void CheckDependencies(std::function<void(bool, std::string_view)> finished) override {
        pending_ = std::move(finished);
    }
    bool Checking() const { return static_cast<bool>(pending_); }
    void FinishCheck(bool available) {
        // Emptied before the call, so Checking is false inside the callback and a check started
        // there is kept. Without a check waiting, nothing happens.
        auto finished = std::exchange(pending_, {});
        if (finished) finished(available, available ? "Available" : "UnavailableOther");
    }
    void Enable(std::string_view id) override { userId = id; }
    void LogEvent(std::string_view eventName) override { sent.emplace_back(eventName); }
    void LogEvent(std::string_view eventName, std::string_view parameterName, std::int32_t value) override {
        // An event "start" with parameter "level" and value 3 is recorded as "start level=3", in
        // the same list as events without a parameter.
        sent.push_back(fmt::format("{0} {1}={2}", eventName, parameterName, value));
    }

    std::string userId;
    std::vector<std::string> sent;

private:
    std::function<void(bool, std::string_view)> pending_;
};

class ScriptedSocialSdk final : public SocialSdkService {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> completed) override {
        ++initAttempts;
        pending_ = std::move(completed);
    }
    bool Initialising() const { return static_cast<bool>(pending_); }
    // The first attempt fails, every later one succeeds.
    void FinishInit() {
        // Decided before the callback, which takes no result and so has to ask IsInitialized.
        // After one Init this gives false, after two true.
        initialized = initAttempts > 1;
        if (auto completed = std::exchange(pending_, {})) completed();
    }
    void ActivateApp() override { ++activations; }
    void LogPurchase(const SocialPurchase& purchase) override { purchases.push_back(purchase); }

    bool initialized = false;
    int initAttempts = 0;
    int activations = 0;
    std::vector<SocialPurchase> purchases;

private:
    std::function<void()> pending_;
};

// All three bound for as long as it lives.
struct ScriptedAnalytics {
    RecordingCustomEvents customEvents;
    ScriptedUserEvents userEvents;
    ScriptedSocialSdk social;
    AnalyticsServices services{&customEvents, &userEvents, &social};
    // Declared last, so it is destroyed first, while the services it was made from still exist.
    AnalyticsServices::Binding binding = AnalyticsServices::Use(services);
};

}  // namespace joinery::testing
