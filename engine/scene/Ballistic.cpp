/*
 * Integrates a thrown object's speed and position once per frame, leaving z alone.
 */
#include "engine/scene/Ballistic.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void Ballistic::Push(Vector2 force) {
    // A force of 100 adds 2 units per second.
    velocity_.x += force.x * PUSH_SECONDS;
    velocity_.y += force.y * PUSH_SECONDS;
}

void Ballistic::Update() {
    const float dt = Time::DeltaTime();
    // Speed changes first, so the move already includes this frame's gravity.
    velocity_.y -= GRAVITY * dt;
    Vector3 position = GetTransform().Position();
    position.x += velocity_.x * dt;
    position.y += velocity_.y * dt;
    GetTransform().SetPosition(position);
}

}  // namespace engine
