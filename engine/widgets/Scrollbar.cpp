/*
 * Turns presses and drags on the bar into a value from 0 to 1, and the value into anchors for the
 * handle. Changes of value pass through Set, which clamps, snaps, redraws and then notifies if
 * asked. The handle's length takes part in each conversion, since the handle can travel only the
 * part of the track it does not cover.
 */
#include "engine/widgets/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps;
    // Snaps the present value to the new steps and tells listeners if that moves it.
    Set(value_, true);
}

void Scrollbar::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    RectTransform* handle = handleRect_.Get();
    RectTransform* track = Track();
    // Track is null without a handle, so checking it first also protects the use of handle.
    if (!MayReact() || !track || handle->ContainsScreenPoint(eventData.position)) return;
    const std::optional<Vector2> local = track->ScreenToLocalPoint(eventData.position);
    if (!local) return;
    const float pressed = SliderAxis(direction_).Fraction(track->Rect(), *local);
    // With size 0.2 and value 0.5 the handle's centre is at 0.5, so a press at 0.9 moves the value
    // to 0.7.
    SetValue(value_ + (pressed < HandleCentre() ? -size_ : size_));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    grip_ = 0.0f;
    RectTransform* handle = handleRect_.Get();
    // Uses the place of the press, as the pointer may have moved since. After a press beside the
    // handle the grip stays 0 and the handle centres on the pointer.
    if (!handle || !handle->ContainsScreenPoint(eventData.pressPosition)) return;
    if (const std::optional<Vector2> local = handle->ScreenToLocalPoint(eventData.pressPosition))
        grip_ = SliderAxis(direction_).Along(*local - handle->Rect().Center());
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    RectTransform* track = Track();
    if (!MayReact() || !track) return;
    const std::optional<Vector2> local = track->ScreenToLocalPoint(eventData.position);
    if (!local) return;
    const SliderAxis axis(direction_);
    const Rect area = track->Rect();
    const float length = axis.Length(area);
    const float travel = length * (1.0f - size_);
    // A handle that fills the track has nowhere to go, and the division below needs a positive
    // travel.
    if (travel <= 0.0f) return;
    // On a track of 200 with size 0.2 the travel is 160. A pointer at 60 with no grip puts the
    // handle's start at 40, so the value is 0.25, or 0.75 when reversed.
    const float handleStart = axis.Along(*local) - grip_ - axis.Start(area) - length * size_ * 0.5f;
    const float fraction = std::clamp(handleStart / travel, 0.0f, 1.0f);
    SetValue(axis.Reversed() ? 1.0f - fraction : fraction);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    const float snapped = Snapped(std::clamp(value, 0.0f, 1.0f));
    // Compared after snapping, so dragging within one step notifies nobody.
    if (snapped == value_) return;
    value_ = snapped;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

float Scrollbar::Snapped(float value) const {
    // One step would divide by zero below. Five steps lie 0.25 apart, so 0.4 becomes 0.5.
    if (numberOfSteps_ <= 1) return value;
    const auto steps = static_cast<float>(numberOfSteps_ - 1);
    return std::round(value * steps) / steps;
}

RectTransform* Scrollbar::Track() const {
    const RectTransform* handle = handleRect_.Get();
    return handle ? handle->ParentRect() : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    const SliderAxis axis(direction_);
    const float movement = value_ * (1.0f - size_);
    Vector2 anchorMin{0, 0}, anchorMax{1, 1};
    // Value 0.25 and size 0.2 place the handle from 0.2 to 0.4, or from 0.6 to 0.8 when reversed.
    axis.SetAlong(anchorMin, axis.Reversed() ? 1.0f - movement - size_ : movement);
    axis.SetAlong(anchorMax, axis.Reversed() ? 1.0f - movement : movement + size_);
    handle->SetAnchors(anchorMin, anchorMax);
}

}  // namespace engine
