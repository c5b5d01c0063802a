#pragma once
// Ticks the one-shot countdowns every frame, in the order they were made. One per scene: a second one removes
// itself when it wakes.
#include <memory>
#include <vector>

#include "core/tick/QuorTimer.h"
#include "engine/routine/Behaviour.h"
#include "engine/time/TimeSpan.h"

class TimerController final : public engine::Behaviour {
public:
    // The scene's one, by the scene-service look-up (SceneService.h); nullptr, logged, when there is none.
    static TimerController* Instance();
    // A countdown ticked by the controller; without one it is returned all the same but never runs.
    static std::shared_ptr<QuorTimer> Timer(engine::TimeSpan interval);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine TickTimers();
    void TickAll(float deltaTime);

    std::vector<std::shared_ptr<QuorTimer>> timers_;
};
