/*
 * Plays the press feedback by scaling the object. State changes and disabling both go through
 * Spring, and only when the pressed look flips, so moves between unpressed states leave a running
 * tween alone.
 */
#include "engine/view/UIButton.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.08f;
constexpr float kReleaseSeconds = 0.2f;

}  // namespace

void UIButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    const bool pressed = state == SelectionState::Pressed;
    if (pressed != pressedLook_) Spring(pressed, instant);
}

void UIButton::OnDisable() {
    Button::OnDisable();
    if (pressedLook_) Spring(false, true);
}

void UIButton::Spring(bool pressed, bool instant) {
    // The scale it has while nothing moves is its rest scale, whoever set it.
    if (!pressedLook_ && !spring_.IsActive()) restScale_ = GetTransform().LocalScale();
    // Updated only after the rest scale is read above, because that test needs the old look.
    pressedLook_ = pressed;
    // An earlier tween would otherwise keep writing the scale too.
    spring_.Kill();
    const Vector3 target = pressed ? restScale_ * pressedScale_ : restScale_;
    if (instant) {
        GetTransform().SetLocalScale(target);
        return;
    }
    spring_ = Tweens::ScaleTo(GetGameObject(), target, pressed ? kPressSeconds : kReleaseSeconds)
                  .SetEase(pressed ? Ease::OutQuad : Ease::OutBack);
}

}  // namespace engine
