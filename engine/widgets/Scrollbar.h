#pragma once
// A bar with a handle whose length shows how much of the content is in view (size) and whose place shows where
// the view is (value, 0..1). Dragging the handle moves the value; a press on the bar beside the handle moves it
// one handle length towards the press. With numberOfSteps above 1 the value snaps to that many even steps.
#include "engine/object/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/SliderAxis.h"
#include "engine/widgets/UiEvent.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    float Value() const { return value_; }
    // Clamped to 0..1 and snapped to the steps; listeners run when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The handle's share of the bar, 0..1.
    float Size() const { return size_; }
    void SetSize(float size);
    int NumberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    // The handle, placed by its anchors inside its parent (the sliding area).
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Snapped(float value) const;
    // The handle's parent: the area the handle slides in.
    RectTransform* Track() const;
    // The middle of the handle along the bar, as a fraction in the value's direction.
    float HandleCentre() const { return value_ * (1.0f - size_) + size_ * 0.5f; }
    void UpdateVisuals();

    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> handleRect_;
    float grip_ = 0.0f;  // from the handle's centre to the pointer along the bar, in track units
    UiEvent<float> onValueChanged_;
};

}  // namespace engine
