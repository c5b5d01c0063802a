#include "core/tick/TimerController.h"

#include <cstddef>

#include "core/utils/SceneService.h"
#include "engine/object/Destruction.h"
#include "engine/time/Time.h"

TimerController* TimerController::Instance() { return SceneService<TimerController>::Find(); }

std::shared_ptr<QuorTimer> TimerController::Timer(engine::TimeSpan interval) {
    std::shared_ptr<QuorTimer> timer = QuorTimer::Create(interval);
    if (TimerController* controller = Instance()) controller->timers_.push_back(timer);
    return timer;
}

void TimerController::Awake() {
    // The scene's controller is the one the look-up gives; any other removes itself.
    const TimerController* kept = Instance();
    if (kept && kept != this) engine::Destroy(this);
}

void TimerController::Start() { StartCoroutine(TickTimers()); }

engine::Routine TimerController::TickTimers() {
    // The frame after the start only lets the scene settle.
    co_await engine::NextFrame();
    for (;;) {
        co_await engine::NextFrame();
        std::erase_if(timers_, [](const std::shared_ptr<QuorTimer>& timer) { return timer->IsDeleted(); });
        TickAll(engine::Time::DeltaTime());
    }
}

void TimerController::TickAll(float deltaTime) {
    // By position, since an action may make a new timer, which is ticked in this same walk.
    for (std::size_t index = 0; index < timers_.size(); ++index) {
        const std::shared_ptr<QuorTimer> timer = timers_[index];
        timer->DoTick(deltaTime);
    }
}
