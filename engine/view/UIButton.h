#pragma once
// The view kit's button: a Button whose press shows by shrinking the object a little and springing back when the
// press ends. Its click trigger is OnClick: the listeners there run on every click.
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "engine/widgets/Button.h"

namespace engine {

class UIButton final : public Button {
public:
    // The scale while pressed, times the rest scale; 1 turns the feedback off.
    float PressedScale() const { return pressedScale_; }
    void SetPressedScale(float scale) { pressedScale_ = scale; }

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void OnDisable() override;

private:
    // Toward the pressed or the rest scale.
    void Spring(bool pressed, bool instant);

    float pressedScale_ = 0.92f;
    bool pressedLook_ = false;
    Vector3 restScale_{1.0f, 1.0f, 1.0f};
    TweenHandle spring_;
};

}  // namespace engine
