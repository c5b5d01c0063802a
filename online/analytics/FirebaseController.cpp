/*
 * Sends analytics events through a service that becomes usable only after an asynchronous check.
 * Start asks for the check and OnChecked moves the state once from Waiting to Ready or Failed. The
 * static LogEvent calls wrap each event in a closure and give it to Log, which queues, sends or
 * drops it according to that state. The queue therefore holds ready-made calls that need nothing
 * but the service when their turn comes.
 */
#include "online/analytics/FirebaseController.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/log/Log.h"
#include "engine/object/Handle.h"
#include "online/analytics/AnalyticsServices.h"

namespace {

UserEventService* Service() {
    AnalyticsServices* services = AnalyticsServices::Current();
    return services ? services->userEvents : nullptr;
}

}  // namespace

FirebaseController* FirebaseController::Instance() { return SceneService<FirebaseController>::Find(); }

void FirebaseController::Start() {
    // Read before the service is looked up, so the id is set even where events are dropped;
    // OnChecked needs it for Enable.
    deviceId = SettingManager::DeviceUniqueIdentifier();
    UserEventService* service = Service();
    if (!service) {
        readiness_ = Readiness::Failed;
        DebugQuor::Log("FirebaseController | no analytics service with a user id on this platform: events are dropped");
        return;
    }
    // The answer can come after this object is gone. The handle then yields null and the answer is
    // ignored, where a captured this would dangle.
    engine::Handle<FirebaseController> self(this);
    service->CheckDependencies([self](bool available, std::string_view result) {
        if (FirebaseController* controller = self.Get()) controller->OnChecked(available, result);
    });
}

void FirebaseController::OnChecked(bool available, std::string_view result) {
    // Only the first answer counts; a later one can neither enable the service twice nor revive a
    // failed controller.
    if (readiness_ != Readiness::Waiting) return;
    UserEventService* service = Service();
    // The service is looked up again, as it may have gone between the request and the answer.
    if (!available || !service) {
        readiness_ = Readiness::Failed;
        engine::Log::Error(fmt::format("FirebaseController | the analytics service is unavailable ({0}); {1} "
                                       "waiting events dropped",
                                       result, isInitializedEvent_.size()));
        isInitializedEvent_.clear();
        return;
    }
    try {
        // Enabled with the device id before any waiting event is sent, so the events follow the
        // id.
        service->Enable(deviceId);
        firebaseInitialized = true;
        readiness_ = Readiness::Ready;
        // The queue moves to a local, so a send that logs another event cannot disturb the loop.
        // The state is already Ready, so such an event goes straight out. The clear gives the
        // moved-from member a definite empty state.
        std::deque<Send> waiting = std::move(isInitializedEvent_);
        isInitializedEvent_.clear();
        for (Send& send : waiting) send(*service);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("FirebaseController.OnChecked | {0}", error.what()));
    }
}

// The single gate for events; exceptions from the service or the queue are logged here and do not
// reach the caller.
void FirebaseController::Log(Send send) {
    try {
        switch (readiness_) {
            case Readiness::Failed:
                return;
            case Readiness::Ready:
                if (UserEventService* service = Service()) send(*service);
                return;
            case Readiness::Waiting:
                // Makes room before adding: with 1000 events waiting, number 1001 pushes out
                // number 1 and numbers 2 to 1001 remain. The warning comes at the first overflow
                // only.
                if (isInitializedEvent_.size() >= MAX_QUEUED) {
                    isInitializedEvent_.pop_front();
                    if (!std::exchange(overflowLogged_, true))
                        DebugQuor::LogWarning(fmt::format(
                            "FirebaseController | more than {0} events wait for the analytics service: the oldest "
                            "are dropped",
                            MAX_QUEUED));
                }
                isInitializedEvent_.push_back(std::move(send));
                return;
        }
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
}

void FirebaseController::LogEvent(std::string_view eventName) {
    FirebaseController* controller = Instance();
    if (!controller) return;
    // The name is copied into the closure because the view may refer to text that is gone by the
    // time a queued event is sent.
    controller->Log([name = std::string(eventName)](UserEventService& service) { service.LogEvent(name); });
}

void FirebaseController::LogEvent(std::string_view eventName, std::string_view parameterName,
                                  std::int32_t parameterValue) {
    FirebaseController* controller = Instance();
    if (!controller) return;
    controller->Log([name = std::string(eventName), parameter = std::string(parameterName),
                     parameterValue](UserEventService& service) { service.LogEvent(name, parameter, parameterValue); });
}

void FirebaseController::LogEventLevelUp(std::int32_t levelNum) {
    // Both bounds are included: 2 gives "LevelUp_2" and 25 gives "LevelUp_25", while 1 and 26 send
    // nothing.
    if (levelNum < LEVEL_UP_FIRST || levelNum > LEVEL_UP_LAST) return;
    LogEvent(fmt::format("LevelUp_{0}", levelNum));
}
