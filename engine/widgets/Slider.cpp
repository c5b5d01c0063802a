/*
 * Keeps one number inside a range and turns pointer positions into it. A press or drag becomes a
 * point in the track's local space, then a fraction along the axis, then a value that is
 * constrained and stored. The anchors of fill and handle are recomputed from the stored value, so
 * the picture follows the value rather than the raw pointer. Listeners run after that and see both
 * already updated.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Pulls the old value into the new range. The extra refresh matters when the value stays put,
    // since its fraction still moves: 7.5 is 0.75 of 0..10 but 0.5 of 5..10.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. Reversed limits still work: 7.5 between 10 and 0 gives
    // -2.5 / -10 = 0.25.
    if (std::abs(maxValue_ - minValue_) < 1e-6f) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue_ + (maxValue_ - minValue_) * fraction); }

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!MayReact()) return;
    grip_ = {};
    RectTransform* handle = handleRect_.Get();
    // A press on the handle records the grip and leaves the value alone, so the handle's centre
    // does not jump to the pointer when the drag starts.
    if (handle && handle->ContainsScreenPoint(eventData.position)) {
        if (const std::optional<Vector2> local = handle->ScreenToLocalPoint(eventData.position))
            grip_ = *local - handle->Rect().Center();
        return;
    }
    FollowPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayReact()) FollowPointer(eventData.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrained(value);
    // Compared after constraining, so dragging on past an end or within one whole step notifies
    // nobody.
    if (constrained == value_) return;
    value_ = constrained;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::Constrained(float value) const {
    // std::clamp needs ordered bounds, and the minimum may be set above the maximum.
    const float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

RectTransform& Slider::Track() const {
    if (const RectTransform* handle = handleRect_.Get())
        if (RectTransform* parent = handle->ParentRect()) return *parent;
    if (const RectTransform* fill = fillRect_.Get())
        if (RectTransform* parent = fill->ParentRect()) return *parent;
    return RectTransform::Require(GetGameObject());
}

void Slider::FollowPointer(Vector2 screenPoint) {
    const RectTransform& track = Track();
    const std::optional<Vector2> local = track.ScreenToLocalPoint(screenPoint);
    if (local) SetNormalizedValue(SliderAxis(direction_).Fraction(track.Rect(), *local - grip_));
}

void Slider::UpdateVisuals() {
    const SliderAxis axis(direction_);
    // At 0.25 running right to left this is 0.75: the fill spans 0.75 to 1 and both handle anchors
    // sit at 0.75.
    const float shown = axis.Reversed() ? 1.0f - NormalizedValue() : NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        if (axis.Reversed())
            axis.SetAlong(anchorMin, shown);
        else
            axis.SetAlong(anchorMax, shown);
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        axis.SetAlong(anchorMin, shown);
        axis.SetAlong(anchorMax, shown);
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

}  // namespace engine
