#pragma once
// The second analytics service's adapter: events with a user id, held back until the service's readiness check
// succeeds and then sent once, in the order they came. A failed check (or no service, as on the desktop) drops
// what waits and everything after it; while it waits the queue keeps the newest MAX_QUEUED events.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/routine/Behaviour.h"

class UserEventService;

class FirebaseController final : public engine::Behaviour {
public:
    static constexpr std::size_t MAX_QUEUED = 1000;
    static constexpr std::int32_t LEVEL_UP_FIRST = 2;
    static constexpr std::int32_t LEVEL_UP_LAST = 25;

    static FirebaseController* Instance();

    bool FirebaseInitialized() const { return firebaseInitialized; }

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, std::string_view parameterName, std::int32_t parameterValue);
    // "LevelUp_<level>" for the levels 2 to 25 only.
    static void LogEventLevelUp(std::int32_t levelNum);

    void Start() override;

    bool firebaseInitialized = false;
    std::string deviceId;

private:
    enum class Readiness { Waiting, Ready, Failed };
    using Send = std::function<void(UserEventService&)>;

    void Log(Send send);
    void OnChecked(bool available, std::string_view result);

    Readiness readiness_ = Readiness::Waiting;
    // The events waiting for readiness (the Part's isInitializedEvent).
    std::deque<Send> isInitializedEvent_;
    bool overflowLogged_ = false;
};
