#pragma once
// A push that throws an object off on a ballistic path: an impulse sets its speed once, gravity pulls it down every
// frame of scaled time. Debris has no collisions; it falls until whoever threw it removes it.
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

class Ballistic final : public Component {
public:
    // World units per second squared, downwards.
    static constexpr float GRAVITY = 9.81f;
    // A push's force acts over one fixed step of this many seconds on a unit mass.
    static constexpr float PUSH_SECONDS = 0.02f;

    // Adds force × PUSH_SECONDS to the speed.
    void Push(Vector2 force);
    Vector2 Velocity() const { return velocity_; }

protected:
    void Update() override;

private:
    Vector2 velocity_{};
};

}  // namespace engine
