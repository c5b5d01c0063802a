/*
 * Polls the animator's boolean each frame and scales the object along a sine wave while it is on;
 * without an animator it counts as off.
 */
#include "ui/widgets/AnimatorBoolPulse.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/view/Animator.h"

void AnimatorBoolPulse::Update() {
    const auto* animator = GetComponent<engine::Animator>();
    const bool on = animator && animator->GetBool(parameter);
    engine::Transform& transform = GetGameObject().GetTransform();
    if (on != pulsing_) {
        pulsing_ = on;
        phase_ = 0.0f;
        // The scale is taken before the first swell, so repeated pulses do not build on each
        // other.
        if (on)
            restScale_ = transform.LocalScale();
        else
            transform.SetLocalScale(restScale_);
    }
    if (!on) return;
    phase_ += engine::Time::DeltaTime() * speed;
    // With the default amplitude the factor runs between 0.88 and 1.12.
    const float factor = 1.0f + amplitude * std::sin(phase_);
    transform.SetLocalScale({restScale_.x * factor, restScale_.y * factor, restScale_.z});
}
