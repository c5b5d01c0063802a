#pragma once
// The game field's slide-in: its "appear" clip carries it in from the right, overshoots a little and settles; the
// clip's end event "EndAnimGamField" lets the level play.
#include "engine/math/Vector.h"
#include "engine/routine/Behaviour.h"

class GameFieldAnim final : public engine::Behaviour {
public:
    static constexpr float CLIP_SECONDS = 1.0f;

    // Starts the clip towards `to` (in the parent's space), from `offset` units to its right.
    void Slide(engine::Vector3 to, float offset);
    // The clip's end event.
    void EndAnimGamField();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMotionFinished(const std::string& motion);
    engine::Routine Path(engine::Vector3 to, float offset);
};
