#pragma once
// A value between a minimum and a maximum picked along a track: a press on the track jumps there, a drag follows
// the pointer (a press on the handle keeps the handle's grip). The fill rectangle stretches from the minimum to the
// value and the handle sits at the value, both by their anchors inside their parents.
#include "engine/object/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/SliderAxis.h"
#include "engine/widgets/UiEvent.h"

namespace engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    // Values round to whole numbers.
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float Value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); listeners run when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Constrained(float value) const;
    // Where presses and drags are measured: the handle's parent, else the fill's parent, else the slider itself.
    RectTransform& Track() const;
    void FollowPointer(Vector2 screenPoint);
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
    Vector2 grip_;  // from the handle's centre to where it was pressed, in track units
    UiEvent<float> onValueChanged_;
};

}  // namespace engine
