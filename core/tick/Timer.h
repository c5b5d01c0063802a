#pragma once
// The one-second game tick. Every tick calls the managers of all subsystems in a fixed order; each of them catches
// up on the wall-clock time since its own last tick, so a tick after a long absence is one tick, never a replay.
// The tick routine keeps running while the factory is stopped (a minigame runs), but a stopped tick does nothing.
#include <functional>
#include <vector>

#include "engine/routine/Behaviour.h"

class Timer;

// How a failing step affects the rest of its tick. Shared: the steps after it are skipped for this tick only.
// Own: its failure is logged alone, and it runs even when an earlier step failed.
enum class TickGuard { Shared, Own };

struct TickStep {
    std::function<void(Timer&)> run;
    TickGuard guard = TickGuard::Shared;
};

class Timer final : public engine::Behaviour {
public:
    // Ticks after which a backup save no longer waits for GameManager::canSave.
    static constexpr float SAVE_TIME_LIMIT = 50.0f;

    // The game's own steps, in their order.
    Timer();
    explicit Timer(std::vector<TickStep> steps);

    // The scene's one, by the scene-service look-up (SceneService.h); nullptr, logged, when there is none.
    static Timer* Instance();
    static std::vector<TickStep> GameTickSteps();

    void StartTimer() { isStoped = false; }
    void StopTimer() { isStoped = true; }
    // One tick.
    void UpdateStates();
    // The backup counter of one tick.
    void SaveBkp();
    // Asks the remote configuration, when the scene has one, for a refresh; it refreshes at most every 30 minutes.
    void UpdateRemoteConfig();

    // Seconds between two ticks; the scene may set another value.
    float waitTime = 1.0f;
    // Ticks counted since the last backup save.
    float saveTimer = 0.0f;
    bool isStoped = false;

protected:
    void Start() override;

private:
    engine::Routine TickRoutine();

    std::vector<TickStep> steps_;
};
